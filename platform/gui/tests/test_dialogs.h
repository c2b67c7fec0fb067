// Dialogs of the test resources as generated classes build them, shared by
// the GUI tests.
#ifndef PLATFORM_GUI_TESTS_TEST_DIALOGS_H
#define PLATFORM_GUI_TESTS_TEST_DIALOGS_H

#include <string>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/tests/test_resources.h"

// The full test dialog as a generated class builds it.
class FullDialog : public ModalDialog {
 public:
  explicit FullDialog(Window* parent)
      : ModalDialog(parent, ResId(kFullDialog)),
        text(this, ResId(1)),
        edit(this, ResId(1)),
        check(this, ResId(1)),
        ok(this, ResId(1)),
        cancel(this, ResId(1)),
        push(this, ResId(1)),
        group(this, ResId(1)) {
    RESMGR::POPCONTEXT();
  }
  FixedText text;
  Edit edit;
  CheckBox check;
  OKButton ok;
  CancelButton cancel;
  PushButton push;
  GroupBox group;

  std::vector<std::string> log;
  void PushHdl(Button*) { log.push_back("push"); }
  void CheckHdl(CheckBox* box) { log.push_back(box->ISCHECKED() ? "checked" : "unchecked"); }
  void EndTwiceHdl(Button*) {
    ENDDIALOG(5);
    log.push_back("after first end");
    ENDDIALOG(7);
    log.push_back("after second end");
  }
};

// OK, then the default push button "Other", which ends the dialog with 20.
class NoCancelDialog : public ModalDialog {
 public:
  explicit NoCancelDialog(Window* parent)
      : ModalDialog(parent, ResId(kNoCancelDialog)), ok(this, ResId(1)), other(this, ResId(1)) {
    RESMGR::POPCONTEXT();
    other.CHANGECLICKHDL(Link(this, &NoCancelDialog::OtherHdl));
  }
  void OtherHdl(Button*) { ENDDIALOG(20); }
  OKButton ok;
  PushButton other;
};

// Its constructor gives "Other" the focus while the dialog is still hidden,
// as the warning that the target directory is not empty does; its Activate
// may move the focus to OK.
class PlacedFocusDialog : public NoCancelDialog {
 public:
  explicit PlacedFocusDialog(Window* parent) : NoCancelDialog(parent) { other.GRABFOCUS(); }
  void Activate() override {
    ++activations;
    if (focusOkOnActivate) ok.GRABFOCUS();
  }
  bool focusOkOnActivate = false;
  int activations = 0;
};

#endif
