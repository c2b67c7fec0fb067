// One run of a modal window (inside the layer only): shown modal to its
// parent and every other window, with a nested loop that ends when End is
// called or QUIT is requested.
#ifndef PLATFORM_GUI_MODAL_H
#define PLATFORM_GUI_MODAL_H

#include <QEventLoop>

class QWidget;
class Window;

class ModalRun {
 public:
  ModalRun(Window& window, QWidget* widget) : window_(window), widget_(widget) {}
  // Shows the window, tells the test observer, loops, hides the window and
  // activates the parent's window again.
  void Run();
  // The loop ends once control returns to it.
  void End();

 private:
  Window& window_;
  QWidget* widget_;
  QEventLoop loop_;
  bool ended_ = false;
};

#endif
