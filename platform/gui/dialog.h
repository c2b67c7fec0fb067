// Dialogs built from dialog resources: the modal dialog with its own
// nested message loop, and the modeless dialog.
#ifndef PLATFORM_GUI_DIALOG_H
#define PLATFORM_GUI_DIALOG_H

#include <vector>

#include "platform/gui/resid.h"
#include "platform/gui/syswin.h"

class Control;
class ModalRun;
struct DialogResource;

// A dialog window made from its resource with its title, place, size (in
// application-font units, turned into pixels with the application font;
// the size and place are those of the window with the window manager's
// frame round it) and style, hidden. The resource becomes the context in
// which its controls are built, until RESMGR::POPCONTEXT.
class Dialog : public SYSWIN {
 public:
  ~Dialog() override;

  // Resource type and id of the dialog (0 when its resource was missing).
  unsigned short ResourceType() const { return resourceType_; }
  unsigned short ResourceId() const { return resourceId_; }
  // The controls in the order they were built, which is the tab order.
  const std::vector<Control*>& Controls() const { return controls_; }
  void AddControl(Control* control);
  void RemoveControl(Control* control);

  // Enter clicks the default button; Esc clicks the Cancel button (a
  // dialog without one ignores Esc). True when the key was taken.
  bool HandleKey(int key);
  // Gives the focus to the first enabled tab-stop control.
  void FocusFirstTabStop();

 protected:
  Dialog(Window* parent, const ResId& id, unsigned short type);

 private:
  Dialog(Window* parent, const DialogResource* record);

  unsigned short resourceType_ = 0;
  unsigned short resourceId_ = 0;
  std::vector<Control*> controls_;
};

class ModalDialog : public Dialog {
 public:
  ModalDialog(Window* parent, const ResId& id);
  ~ModalDialog() override;

  // Shows the dialog with the focus where GRABFOCUS put it, else on its
  // first tab stop, and runs a loop modal to its parent until the dialog
  // ends; the result is the last value given to ENDDIALOG, or 0 when QUIT
  // ended the loop (or had been requested).
  short Execute();
  // Ends the dialog: it is hidden at once and nothing is dispatched to it
  // any more; Execute returns once the running handler has returned.
  void ENDDIALOG(long result = 0);
  // The system menu's Close ends the dialog with 0.
  BOOL Close() override;

 private:
  long result_ = 0;
  bool ended_ = false;
  ModalRun* run_ = nullptr;
};

// A dialog without a loop of its own: SHOW shows it, the caller's loop or
// RESCHEDULE keeps it live.
class ModelessDialog : public Dialog {
 public:
  ModelessDialog(Window* parent, const ResId& id);
};

#endif
