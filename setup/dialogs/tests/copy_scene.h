// What the tests of the copy dialog and the insert-disk dialog share: the
// installer's main window as the parent of the dialogs and as the
// application's main window (the copy pictures go to it), a scratch
// directory, and a scripted user. Each test runs in a session of its own.
#ifndef SETUP_DIALOGS_TESTS_COPY_SCENE_H
#define SETUP_DIALOGS_TESTS_COPY_SCENE_H

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "platform/gui/gui.h"
#include "platform/gui/resource.h"
#include "platform/gui/tests/scripted_user.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "setup/app.h"
#include "setup/installwin.h"
#include "tests/support/scratch.h"

class CopyScene : public testing::Test {
 protected:
  CopyScene() : window(nullptr, 0x540) {
    RestartSession();
    env.Set("OS2_DRIVE_C", scratch.path());
    window.SHOW();
    app.mainWindow = &window;
  }
  ~CopyScene() override {
    app.mainWindow = nullptr;
    RestartSession();
  }

  // The host form of a path below the scratch directory.
  std::string Host(const std::string& relative) const { return HostForm(scratch / relative); }

  // Lets time pass for the user: the test clock moves on, and what comes
  // due meanwhile runs, with all that it posts.
  static void PassTime(unsigned long milliseconds) {
    AdvanceTestClock(milliseconds);
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
  }

  TempDir scratch;
  ScopedEnv env;
  InstallAppWindow window;
  ScriptedUser user;
};

// The text of a dialog's control; empty when there is no such control.
inline std::string ControlText(const ModalView& view, unsigned short type, unsigned short id) {
  const std::optional<SeamControl> control = view.FindControl(type, id);
  return control ? control->text : std::string();
}

// Runs action once the widget has gone.
inline void AfterWidgetIsGone(QPointer<QWidget> widget, std::function<void()> action) {
  QTimer::singleShot(0, [widget, action] {
    if (widget)
      AfterWidgetIsGone(widget, action);
    else
      action();
  });
}

// Runs action in the loop below once the box that a handler opened has gone
// (the handler deleted it and returned), as the user acts after a box.
inline void AfterBoxIsGone(const ModalView& box, std::function<void()> action) {
  AfterWidgetIsGone(box.GetWindow().Widget(), std::move(action));
}

namespace step {

using Step = ScriptedUser::Step;

// "Do you really want to cancel installation?": Yes or No.
inline Step ReallyExit(bool yes) {
  return [yes](ModalView& view) {
    EXPECT_TRUE(view.IsMessBox());
    EXPECT_EQ(view.ResourceId(), QB_REALLYEXIT);
    view.ClickResult(yes ? RET_YES : RET_NO);
  };
}

// "There is no disk inserted or the path you entered does not exist. ...": OK.
inline Step PathDoesNotExist() {
  return [](ModalView& view) {
    EXPECT_TRUE(view.IsMessBox());
    EXPECT_EQ(view.ResourceId(), IB_PATHDOESNTEXIST);
    EXPECT_EQ(view.Text(),
              "There is no disk inserted or the path you entered does not exist. Please correct "
              "the problem.");
    view.ClickResult(RET_OK);
  };
}

}  // namespace step

#endif
