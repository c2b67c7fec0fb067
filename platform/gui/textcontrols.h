// Controls that show or take text: fixed texts, edit fields, group boxes.
#ifndef PLATFORM_GUI_TEXTCONTROLS_H
#define PLATFORM_GUI_TEXTCONTROLS_H

#include "platform/gui/control.h"

// A text that breaks its lines at word boundaries within its box; a line
// feed starts a new line. Left-aligned unless WB_CENTER.
class FixedText : public Control {
 public:
  FixedText(Window* parent, const ResId& id);
};

// A one-line entry field that scrolls its text sideways; WB_BORDER frames
// it, WB_CENTER centres the text.
class Edit : public Control {
 public:
  Edit(Window* parent, const ResId& id);
};

// A frame, headed by its text when it has one, behind the other controls.
class GroupBox : public Control {
 public:
  GroupBox(Window* parent, const ResId& id);
};

#endif
