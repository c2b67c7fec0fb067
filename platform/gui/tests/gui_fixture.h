// Shared set-up of the GUI tests: an application object with a known
// application font and an application window, and a scripted user who
// acts in each modal loop in turn.
#ifndef PLATFORM_GUI_TESTS_GUI_FIXTURE_H
#define PLATFORM_GUI_TESTS_GUI_FIXTURE_H

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/testseam.h"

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

// Each modal loop that starts takes the next step; a loop without a step
// fails the test and quits, so that nothing hangs.
class ScriptedUser {
 public:
  using Step = std::function<void(ModalView&)>;
  ScriptedUser() {
    SetModalObserver([this](ModalView& view) {
      seen.push_back(view.ResourceId());
      if (steps_.empty()) {
        ADD_FAILURE() << "unexpected modal loop of resource " << view.ResourceId();
        if (GETPAPP()) GETPAPP()->QUIT();
        return;
      }
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step(view);
    });
  }
  ~ScriptedUser() { SetModalObserver(nullptr); }
  ScriptedUser& Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  bool Done() const { return steps_.empty(); }
  std::vector<unsigned short> seen;  // resource ids of the loops, in order

 private:
  std::deque<Step> steps_;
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
