// Control: a child window of a dialog or window, built from its record in
// the dialog resource being read or from style bits. The plain Control
// draws nothing of its own (derived classes override Paint); with the
// border bit it has a one-pixel frame around its output area.
#ifndef PLATFORM_GUI_CONTROL_H
#define PLATFORM_GUI_CONTROL_H

#include "platform/gui/resid.h"
#include "platform/gui/window.h"

struct ControlResource;

// Style bits of controls.
enum : unsigned short {
  WB_BORDER = 0x0001,
  WB_TABSTOP = 0x0010,
  WB_DEFBUTTON = 0x0100,  // buttons
  WB_LEFT = 0x0100,       // fixed texts and edit fields
  WB_CENTER = 0x0200,
};

class Control : public Window {
 public:
  Control(Window* parent, const ResId& id);
  Control(Window* parent, unsigned short style);
  ~Control() override;

  void GETFOCUS() override;
  void LOSEFOCUS() override;

  // Resource type and local id of its record (0 when built from style bits).
  unsigned short ResourceType() const { return resourceType_; }
  unsigned short ResourceId() const { return resourceId_; }

 protected:
  // Takes style and place from the record, which may be null.
  Control(Window* parent, const ControlResource* record, unsigned short style);
  // The record of a control of that type in the current resource context.
  static const ControlResource* Find(const ResId& id, unsigned short type);
  // Places the control's widget in its parent: place, size and text from
  // the record, the tab stop, the application font inside dialogs.
  void Install(QWidget* outer, QWidget* surface = nullptr);
  // The widget that child controls are created in.
  static QWidget* ParentWidget(Window* parent);

 private:
  const ControlResource* record_;
  unsigned short resourceType_ = 0;
  unsigned short resourceId_ = 0;
};

#endif
