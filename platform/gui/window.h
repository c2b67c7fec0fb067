// Window: the base of every window, dialog and control. Each wraps one Qt
// widget; places and sizes are in pixels, y downwards (top-level windows
// from the screen's top left, child windows from their parent's inside).
#ifndef PLATFORM_GUI_WINDOW_H
#define PLATFORM_GUI_WINDOW_H

#include "platform/gui/geometry.h"
#include "platform/gui/outdev.h"
#include "platform/tools/basetypes.h"
#include "platform/tools/str.h"

class QRect;
class QWidget;
struct WindowBridge;

class Window : public OutputDevice {
 public:
  ~Window() override;

  // Virtual operations in the order of the window table. The event
  // handlers that have no arguments here (mouse, keys, help, drag and
  // drop) keep their places but are not dispatched: native controls handle
  // that input themselves.
  virtual Size GETOUTPUTSIZEPIXEL() const;  // inner size: what Paint covers
  virtual void MOUSEMOVE();
  virtual void MOUSEBUTTONDOWN();
  virtual void MOUSEBUTTONUP();
  virtual void KEYINPUT();
  // Draws the window; its area has been filled with the background brush.
  virtual void Paint(const Rectangle& area);
  virtual void RESIZE();
  virtual void MOVE();
  virtual void GETFOCUS();
  virtual void LOSEFOCUS();
  virtual void REQUESTHELP();
  virtual BOOL DROP();
  virtual BOOL QUERYDROP();

  void SETTEXT(const String& text);
  String GETTEXT() const;
  void ENABLE();
  void DISABLE();
  BOOL ISENABLED() const;
  void GRABFOCUS();
  void SHOW();
  void HIDE();
  BOOL ISVISIBLE() const;
  // INVALIDATE marks the whole window for repainting; UPDATE paints a
  // visible window at once.
  void INVALIDATE();
  void UPDATE();
  // A top-level window's size is its outer size, with the frame and title
  // bar that the window manager puts round it, and its place that of the
  // frame's top left corner.
  void CHANGEPOSPIXEL(const Point& position);
  void CHANGESIZEPIXEL(const Size& size);
  Size GETSIZEPIXEL() const;
  Window* GETPARENT() const { return parent_; }
  unsigned short GETSTYLE() const { return style_; }

  // The Qt widget that stands for the window, and the one it paints on.
  QWidget* Widget() const;
  QWidget* Surface() const;

 protected:
  Window(Window* parent, unsigned short style);
  // Gives the window its widgets; surface null: the outer widget itself.
  void Attach(QWidget* outer, QWidget* surface = nullptr);
  // While blocked, links bound to this window are not called.
  void BlockLinks(bool blocked) { linksBlocked_ = blocked; }
  // Lays a surface that lies inside a frame over the frame's inside.
  void FitSurface();
  // For a top-level window with a frame: its size and place so far become
  // those of its outer rectangle, and from now on they take in the frame of
  // the window manager, asked for before the window is first shown, taken
  // as it shows and followed while it lives. The window manager frames a
  // window by its flags and size hints (no resize handle when the size is
  // fixed): they must be set first.
  void IncludeFrame();

 private:
  friend struct WindowBridge;
  friend bool LinkTargetAlive(const Window* window, unsigned long serial);
  friend unsigned long LinkTargetSerial(const Window* window);

  // Gives a window with a frame the outer rectangle: its client area is the
  // rectangle less the frame, a fixed size staying fixed.
  void PlaceOuter(const QRect& outer);

  Window* parent_;
  unsigned short style_;
  unsigned long serial_;
  bool linksBlocked_ = false;
  struct Widgets;
  Widgets* widgets_;
};

class SYSTEM {
 public:
  static Size GETSCREENSIZEPIXEL();
};

#endif
