/*
 * Carries a widget's Qt events to its owning window, whose dynamic type decides whether closing,
 * activation and keys have any effect.
 */
#include "platform/gui/widgets.h"

#include <QShortcut>

#include "platform/gui/dialog.h"
#include "platform/gui/qtconvert.h"

void WindowBridge::Paint(Window* window, QPainter& painter, const QRect& area) {
  const Brush& background = window->GETBACKGROUNDBRUSH();
  if (background.GETSTYLE() != BRUSH_NULL) painter.fillRect(area, ToQColor(background.GETCOLOR()));
  // The painter lives on paintEvent's stack, so the window holds it only while Paint runs.
  window->SetPainter(&painter);
  window->Paint(FromQRect(area));
  window->SetPainter(nullptr);
}

void WindowBridge::Close(Window* window) {
  auto* syswin = dynamic_cast<SYSWIN*>(window);
  if (!syswin) return;
  // A dialog without a title bar has no system menu to close it from; a
  // work window closes only when it is closeable.
  const unsigned short needed = dynamic_cast<Dialog*>(window) ? WB_TITLEBAR : WB_CLOSEABLE;
  if (syswin->GETSTYLE() & needed) syswin->Close();
}

void WindowBridge::Activation(Window* window, bool active) {
  auto* syswin = dynamic_cast<SYSWIN*>(window);
  if (!syswin) return;
  if (active)
    syswin->Activate();
  else
    syswin->DEACTIVATE();
}

bool WindowBridge::Key(Window* window, QKeyEvent* event) {
  auto* dialog = dynamic_cast<Dialog*>(window);
  // Keypad Enter carries KeypadModifier; without this mask it would count as modified and never
  // reach HandleKey.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  return dialog && modifiers == Qt::NoModifier && dialog->HandleKey(event->key());
}

void CloseOnAltF4(QWidget* window) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
  // On a Forwarding widget, close() raises closeEvent, so the key meets the same style check in
  // WindowBridge::Close.
  QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}
