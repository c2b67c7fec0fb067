// Buttons and check boxes. A click runs the button's click link with the
// button; without a link an OKButton ends its modal dialog with 1 and a
// CancelButton with 0, while a PushButton does nothing.
#ifndef PLATFORM_GUI_BUTTON_H
#define PLATFORM_GUI_BUTTON_H

#include "platform/gui/control.h"
#include "platform/gui/link.h"

class Button : public Control {
 public:
  // Sets the click handler and returns the previous one.
  Link CHANGECLICKHDL(const Link& link);
  const Link& GETCLICKHDL() const { return clickLink_; }
  BOOL ISDEFAULTBUTTON() const { return (GETSTYLE() & WB_DEFBUTTON) != 0; }

 protected:
  // endResult: what a click without a link ends the dialog with, or -1.
  Button(Window* parent, const ControlResource* record, unsigned short style, long endResult);
  // Runs when the user clicks the button, after a check box has toggled.
  void Click();

 private:
  Link clickLink_;
  long endResult_;
};

class PushButton : public Button {
 public:
  PushButton(Window* parent, const ResId& id);

 protected:
  PushButton(Window* parent, const ControlResource* record, long endResult,
             const char* defaultText);
};

class OKButton : public PushButton {
 public:
  OKButton(Window* parent, const ResId& id);
};

class CancelButton : public PushButton {
 public:
  CancelButton(Window* parent, const ResId& id);
};

class CheckBox : public Button {
 public:
  CheckBox(Window* parent, const ResId& id);
  BOOL ISCHECKED() const;
  // Sets the check state; no link runs.
  void CHECK(BOOL checked = TRUE);
};

#endif
