// Shared set-up of the GUI tests: an application object with a known
// application font and an application window, and a scripted user who
// acts in each modal loop in turn.
#ifndef PLATFORM_GUI_TESTS_GUI_FIXTURE_H
#define PLATFORM_GUI_TESTS_GUI_FIXTURE_H

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/tests/scripted_user.h"
#include "platform/gui/testseam.h"

// Lets Qt deliver the window system's report that the window has become
// the active one (the platforms send it from the loop); false when it never
// comes.
inline bool WaitUntilActive(const Window& window, int milliseconds = 2000) {
  return QTest::qWaitFor([&] { return window.Widget()->isActiveWindow(); }, milliseconds);
}

// Alt+F4 as the window system delivers it, so that window shortcuts see it,
// to the active window's focus.
inline void PressAltF4(const Window& window) {
  if (!WaitUntilActive(window)) {
    ADD_FAILURE() << "the window never became active";
    return;
  }
  QWidget* widget = window.Widget();
  QTest::keyClick(widget->focusWidget() ? widget->focusWidget() : widget, Qt::Key_F4,
                  Qt::AltModifier);
}

class TestApp : public Application {
 public:
  void UserEvent(unsigned long event, void* data) override {
    events.emplace_back(event, data);
    if (onEvent) onEvent(event);
  }
  BOOL QueryExit() override {
    ++queryExitCalls;
    return onQueryExit ? onQueryExit() : TRUE;
  }
  std::vector<std::pair<unsigned long, void*>> events;
  std::function<void(unsigned long)> onEvent;
  std::function<BOOL()> onQueryExit;
  int queryExitCalls = 0;
};

class GuiTest : public testing::Test {
 protected:
  GuiTest() {
    Font font(String(""), Size(0, 12));
    font.CHANGEFAMILY(FAMILY_SWISS);
    app.CHANGEAPPFONT(font);
    appWindow = std::make_unique<WorkWindow>(nullptr, 0x540);
    appWindow->SETTEXT(String("Test Application"));
  }
  TestApp app;
  std::unique_ptr<WorkWindow> appWindow;
  ScriptedUser user;
};

#endif
