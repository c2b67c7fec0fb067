// The Qt widgets behind windows and dialogs: they hand paint, close,
// activation and key events to the window that owns them.
#ifndef PLATFORM_GUI_WIDGETS_H
#define PLATFORM_GUI_WIDGETS_H

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

class Window;

struct WindowBridge {
  static void Paint(Window* window, QPainter& painter, const QRect& area);
  static void Close(Window* window);
  static void Activation(Window* window, bool active);
  // True when the window took the key.
  static bool Key(Window* window, QKeyEvent* event);
};

// A window made for a disabled owner starts enabled all the same.
inline void EnableOwnedWindow(QWidget* window) {
  if (!window->isEnabled()) window->setEnabled(true);
}

// Alt+F4 closes the window as its close button does. A window manager takes
// the key itself; without one (a bare X display) the window must.
void CloseOnAltF4(QWidget* window);

template <class Base>
class Forwarding : public Base {
 public:
  template <class... Args>
  explicit Forwarding(Window* owner, Args&&... args)
      : Base(std::forward<Args>(args)...), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    WindowBridge::Paint(owner_, painter, event->rect());
  }
  void closeEvent(QCloseEvent* event) override {
    // The window decides: Close hides it or ends its dialog.
    event->ignore();
    WindowBridge::Close(owner_);
  }
  void changeEvent(QEvent* event) override {
    Base::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && this->isWindow())
      WindowBridge::Activation(owner_, this->isActiveWindow());
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!WindowBridge::Key(owner_, event)) Base::keyPressEvent(event);
  }

 private:
  Window* owner_;
};

using SurfaceWidget = Forwarding<QWidget>;
using DialogWidget = Forwarding<QDialog>;

#endif
