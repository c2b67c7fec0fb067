// Message boxes: a text with buttons, run modally. The caption is the
// application window's title.
#ifndef PLATFORM_GUI_MESSBOX_H
#define PLATFORM_GUI_MESSBOX_H

#include "platform/gui/resid.h"
#include "platform/gui/window.h"
#include "platform/tools/str.h"

struct MessBoxResource;

// Results of Execute: which button closed the box.
enum : short {
  RET_CANCEL = 0,
  RET_OK = 1,
  RET_YES = 2,
  RET_NO = 3,
  RET_RETRY = 4,
};

class MessBox : public Window {
 public:
  ~MessBox() override;

  // Runs the box modal to its parent: 1 OK, 0 Cancel, 2 Yes, 3 No,
  // 4 Retry; 0 for anything else, and when QUIT ends it or was requested.
  short Execute();

  // Resource type and id (0 for a box made from a text).
  unsigned short ResourceType() const { return resourceType_; }
  unsigned short ResourceId() const { return resourceId_; }

 protected:
  // isQuery: the question icon, else the information icon.
  MessBox(Window* parent, bool isQuery, const String& text, unsigned short buttons,
          unsigned short defaultButton, const char* title);
  MessBox(Window* parent, const MessBoxResource* record, bool isQuery);

 private:
  unsigned short resourceType_ = 0;
  unsigned short resourceId_ = 0;
  String title_;  // empty: the application window's title
};

class InfoBox : public MessBox {
 public:
  InfoBox(Window* parent, const String& text);  // an OK button only
  InfoBox(Window* parent, const ResId& id);
};

class QueryBox : public MessBox {
 public:
  QueryBox(Window* parent, const ResId& id);
};

#endif
