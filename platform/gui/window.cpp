#include "platform/gui/window.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <map>

#include "platform/gui/frameextents.h"
#include "platform/gui/qtconvert.h"
#include "platform/gui/widgets.h"

struct Window::Widgets {
  QPointer<QWidget> outer;
  QPointer<QWidget> surface;
  // A top-level window whose size and place include the window manager's
  // frame, that frame, and the outer rectangle the window was last given.
  bool framed = false;
  QMargins frame;
  QRect outerRect;
};

namespace {

// Every live window with its serial number, so that links can tell a
// window that still exists from one that has gone (even at a reused
// address).
std::map<const Window*, unsigned long>& LiveWindows() {
  static std::map<const Window*, unsigned long> windows;
  return windows;
}

unsigned long NextSerial() {
  static unsigned long serial = 0;
  return ++serial;
}

// Button and group box texts would take '&' as a mnemonic marker; the
// library's texts show every character as it is.
QString EscapeMnemonics(QString text) {
  return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
QString UnescapeMnemonics(QString text) {
  return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

}  // namespace

bool LinkTargetAlive(const Window* window, unsigned long serial) {
  auto found = LiveWindows().find(window);
  return found != LiveWindows().end() && found->second == serial && !window->linksBlocked_;
}

unsigned long LinkTargetSerial(const Window* window) { return window ? window->serial_ : 0; }

unsigned long LiveWindowSerialAt(const void* address) {
  auto found = LiveWindows().find(static_cast<const Window*>(address));
  return found != LiveWindows().end() ? found->second : 0;
}

Window::Window(Window* parent, unsigned short style)
    : parent_(parent), style_(style), serial_(NextSerial()), widgets_(new Widgets) {
  LiveWindows()[this] = serial_;
}

Window::~Window() {
  LiveWindows().erase(this);
  delete widgets_->outer.data();
  delete widgets_;
}

void Window::Attach(QWidget* outer, QWidget* surface) {
  widgets_->outer = outer;
  widgets_->surface = surface ? surface : outer;
  if (outer->isWindow()) CloseOnAltF4(outer);
  const QColor background = widgets_->surface->palette().color(QPalette::Window);
  CHANGEBACKGROUNDBRUSH(Brush(
      Color(background.rgba64().red(), background.rgba64().green(), background.rgba64().blue())));
}

void Window::FitSurface() {
  auto* frame = qobject_cast<QFrame*>(Widget());
  if (frame && Surface() != frame) Surface()->setGeometry(frame->contentsRect());
}

QWidget* Window::Widget() const { return widgets_->outer; }
QWidget* Window::Surface() const { return widgets_->surface; }

Size Window::GETOUTPUTSIZEPIXEL() const {
  QWidget* surface = Surface();
  return surface ? Size(surface->width(), surface->height()) : Size();
}

void Window::MOUSEMOVE() {}
void Window::MOUSEBUTTONDOWN() {}
void Window::MOUSEBUTTONUP() {}
void Window::KEYINPUT() {}
void Window::Paint(const Rectangle&) {}
void Window::RESIZE() {}
void Window::MOVE() {}
void Window::GETFOCUS() {}
void Window::LOSEFOCUS() {}
void Window::REQUESTHELP() {}
BOOL Window::DROP() { return FALSE; }
BOOL Window::QUERYDROP() { return FALSE; }

void Window::SETTEXT(const String& text) {
  QWidget* widget = Widget();
  if (!widget) return;
  const QString qtext = ToQString(text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(EscapeMnemonics(qtext));
  else if (auto* group = qobject_cast<QGroupBox*>(widget))
    group->setTitle(EscapeMnemonics(qtext));
  else if (auto* edit = qobject_cast<QLineEdit*>(widget))
    edit->setText(qtext);
  else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(qtext);
  else
    widget->setWindowTitle(qtext);  // a window's title, or a control's unshown text
}

String Window::GETTEXT() const {
  QWidget* widget = Widget();
  if (!widget) return String();
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    return FromQString(UnescapeMnemonics(button->text()));
  if (auto* group = qobject_cast<QGroupBox*>(widget))
    return FromQString(UnescapeMnemonics(group->title()));
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return FromQString(edit->text());
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQString(label->text());
  return FromQString(widget->windowTitle());
}

void Window::ENABLE() {
  if (Widget()) Widget()->setEnabled(true);
}

void Window::DISABLE() {
  QWidget* widget = Widget();
  if (!widget) return;
  widget->setEnabled(false);
  // Windows it owns (dialogs, message boxes) stay usable, as owned windows
  // do; Qt would disable them with their parent.
  if (widget->isWindow())
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isWindow() && !child->testAttribute(Qt::WA_ForceDisabled)) child->setEnabled(true);
}

BOOL Window::ISENABLED() const { return Widget() && Widget()->isEnabled(); }

void Window::GRABFOCUS() {
  if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

void Window::SHOW() {
  if (Widget()) Widget()->show();
}

void Window::HIDE() {
  if (Widget()) Widget()->hide();
}

BOOL Window::ISVISIBLE() const { return Widget() && Widget()->isVisible(); }

void Window::INVALIDATE() {
  if (Surface()) Surface()->update();
}

void Window::UPDATE() {
  if (Widget() && Widget()->isVisible()) Widget()->repaint();
}

void Window::IncludeFrame() {
  QWidget* widget = Widget();
  if (!widget || !widget->isWindow() || (widget->windowFlags() & Qt::FramelessWindowHint)) return;
  const QRect outer = widget->geometry();
  widgets_->framed = true;
  widgets_->frame = RequestFrameExtents(widget);
  PlaceOuter(outer);
  // A frame other than the estimate is taken when the window shows: it
  // keeps the outer rectangle it was given (what Qt tells of the window's
  // geometry may lag behind then). A frame that changes later (the user has
  // it taken off) leaves the window where the window manager keeps it; its
  // outer size is what has changed.
  FollowFrameExtents(
      widget,
      [this](const QMargins& frame) {
        if (frame == widgets_->frame) return;
        widgets_->frame = frame;
        PlaceOuter(widgets_->outerRect);
      },
      [this](const QMargins& frame) { widgets_->frame = frame; });
}

void Window::PlaceOuter(const QRect& outer) {
  QWidget* widget = Widget();
  widgets_->outerRect = outer;
  const QRect client(outer.topLeft() + QPoint(widgets_->frame.left(), widgets_->frame.top()),
                     outer.size().shrunkBy(widgets_->frame).expandedTo(QSize(0, 0)));
  if (widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(client.size());
  widget->setGeometry(client);
  FitSurface();
}

void Window::CHANGEPOSPIXEL(const Point& position) {
  QWidget* widget = Widget();
  if (!widget) return;
  if (widgets_->framed)
    PlaceOuter(QRect(QPoint(position.X(), position.Y()), widget->size().grownBy(widgets_->frame)));
  else
    widget->move(position.X(), position.Y());
}

void Window::CHANGESIZEPIXEL(const Size& size) {
  QWidget* widget = Widget();
  if (!widget) return;
  const QSize pixels(size.Width(), size.Height());
  if (widgets_->framed) {
    const QPoint corner =
        widget->geometry().topLeft() - QPoint(widgets_->frame.left(), widgets_->frame.top());
    PlaceOuter(QRect(corner, pixels));
  } else if (widget->minimumSize() == widget->maximumSize()) {
    widget->setFixedSize(pixels);  // a window the user cannot resize keeps that
  } else {
    widget->resize(pixels);
  }
  FitSurface();
}

Size Window::GETSIZEPIXEL() const {
  QWidget* widget = Widget();
  if (!widget) return Size();
  // A window that Qt places (a message box) has the frame Qt knows of once
  // it is shown.
  const QSize outer = widgets_->framed     ? widget->size().grownBy(widgets_->frame)
                      : widget->isWindow() ? widget->frameGeometry().size()
                                           : widget->size();
  return Size(outer.width(), outer.height());
}

Size SYSTEM::GETSCREENSIZEPIXEL() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? Size(screen->size().width(), screen->size().height()) : Size();
}
