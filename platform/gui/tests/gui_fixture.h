// Shared set-up of the GUI tests: an application object with a known
// application font and an application window, and a scripted user who
// acts in each modal loop in turn.
#ifndef PLATFORM_GUI_TESTS_GUI_FIXTURE_H
#define PLATFORM_GUI_TESTS_GUI_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/testseam.h"
#include "platform/gui/tests/scripted_user.h"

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
