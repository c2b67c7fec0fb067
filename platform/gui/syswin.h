// Top-level windows: SYSWIN with activation, closing, palette and icon, and
// WorkWindow, the program's frame window.
#ifndef PLATFORM_GUI_SYSWIN_H
#define PLATFORM_GUI_SYSWIN_H

#include "platform/gui/color.h"
#include "platform/gui/image.h"
#include "platform/gui/window.h"

// Style bits of top-level windows.
enum : unsigned short {
  WB_TITLEBAR = 0x0020,  // title bar and system menu (dialogs)
  WB_SYSMENU = 0x0040,   // system menu and minimize button
  WB_CLOSEABLE = 0x0100,
  WB_APPWINDOW = 0x0400,  // the application window
};

class SYSWIN : public Window {
 public:
  // Runs each time the window becomes the active window, also when a box
  // or dialog it opened closes.
  virtual void Activate();
  virtual void DEACTIVATE();
  // The system menu's Close (the window manager's close button, Alt+F4):
  // hides the window; for the application window it also requests QUIT.
  virtual BOOL Close();

  // Each returns the previous one.
  PALETTE CHANGEPALETTE(const PALETTE& palette);
  Icon CHANGEICON(const Icon& icon);

 protected:
  SYSWIN(Window* parent, unsigned short style) : Window(parent, style) {}

 private:
  PALETTE palette_;
  Icon icon_;
};

// A frame window, hidden until SHOW. Without WB_TITLEBAR it has no title
// bar and no border; with WB_APPWINDOW its text is the caption of message
// boxes and its Close ends the program's message loop.
class WorkWindow : public SYSWIN {
 public:
  WorkWindow(Window* parent, unsigned short style);
  ~WorkWindow() override;
};

#endif
