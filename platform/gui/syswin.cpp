/*
 * Gives top-level windows their closing, palette and icon behaviour, and builds the frame window's
 * Qt widget; closing hides a window without destroying it.
 */
#include "platform/gui/syswin.h"

#include <QImage>
#include <QPixmap>
#include <utility>

#include "platform/gui/application.h"
#include "platform/gui/session.h"
#include "platform/gui/widgets.h"

void SYSWIN::Activate() {}
void SYSWIN::DEACTIVATE() {}

BOOL SYSWIN::Close() {
  HIDE();
  if (GETSTYLE() & WB_APPWINDOW) {
    if (Application* app = GETPAPP()) app->QUIT();
  }
  return TRUE;
}

PALETTE SYSWIN::CHANGEPALETTE(const PALETTE& palette) { return std::exchange(palette_, palette); }

Icon SYSWIN::CHANGEICON(const Icon& icon) {
  // An icon without an image leaves the widget's icon as it is, though icon_ still takes the new
  // value.
  if (Widget() && icon.Image()) Widget()->setWindowIcon(QIcon(QPixmap::fromImage(*icon.Image())));
  return std::exchange(icon_, icon);
}

WorkWindow::WorkWindow(Window* parent, unsigned short style) : SYSWIN(parent, style) {
  Qt::WindowFlags flags = Qt::Window;
  if (!(style & WB_TITLEBAR)) flags |= Qt::FramelessWindowHint;
  auto* widget = new SurfaceWidget(this, parent ? parent->Widget() : nullptr, flags);
  Attach(widget);
  IncludeFrame();
  if (style & WB_APPWINDOW) session::SetAppWindow(this);
}

WorkWindow::~WorkWindow() {
  // Another window may have registered since; its entry must survive this one's end.
  if (session::AppWindow() == this) session::SetAppWindow(nullptr);
}
