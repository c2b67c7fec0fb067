// A scripted user for GUI tests: each modal loop that starts takes the
// next step of the script, as the user would act in it.
#ifndef PLATFORM_GUI_TESTS_SCRIPTED_USER_H
#define PLATFORM_GUI_TESTS_SCRIPTED_USER_H

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/testseam.h"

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

#endif
