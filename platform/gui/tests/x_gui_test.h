// GUI tests on a real X display. The test program (x_gui_test_main.cpp)
// starts its own Xvfb and runs Qt on it; with QUB_TEST_WINDOW_MANAGER=openbox
// it starts openbox there too. Without Xvfb or xdotool the tests are
// skipped.
#ifndef PLATFORM_GUI_TESTS_X_GUI_TEST_H
#define PLATFORM_GUI_TESTS_X_GUI_TEST_H

#include <QTimer>

#include "platform/gui/tests/gui_fixture.h"
#include "tests/support/x_desktop.h"

extern XDesktop* desktop;   // null: the tests are skipped
extern bool windowManager;  // openbox runs on the display

// The application window shown on the display; a test whose user never
// gets to act (a key that does not arrive, a window that never looks as
// expected) ends every loop after a while instead of hanging.
class XGuiTest : public GuiTest {
 protected:
  void SetUp() override {
    if (!desktop) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    appWindow->SHOW();
    QTimer::singleShot(20000, &guard_, [this] {
      ADD_FAILURE() << "timed out";
      app.QUIT();
    });
  }

 private:
  QObject guard_;
};

#endif
