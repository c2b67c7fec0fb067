// Message loops: user events, RESCHEDULE, QUIT across nested modal loops,
// timers in modal loops, and quits the program did not request.
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <csignal>

#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_resources.h"

namespace {

// A dialog that can end in two ways: a click on OK gives 1, and the timer handler gives the number
// of ticks it has counted.
class OkDialog : public ModalDialog {
 public:
  // The button is built from the open dialog resource before the body closes it with POPCONTEXT.
  explicit OkDialog(Window* parent, unsigned short id = kNoCancelDialog)
      : ModalDialog(parent, ResId(id)), ok(this, ResId(1)) {
    RESMGR::POPCONTEXT();
  }
  OKButton ok;

  int ticks = 0;
  // The count is raised before it is compared, so it is at least 1 and the default of 0 never ends
  // the dialog.
  int ticksToEnd = 0;
  // TickHdl deletes this timer on the last tick and sets the pointer to null, so the test that
  // creates it with new does not delete it again.
  Timer* timer = nullptr;
  void TickHdl(Timer* t) {
    ++ticks;
    EXPECT_EQ(t, timer);
    if (ticks == ticksToEnd) {
      delete timer;  // the handler may delete its timer
      timer = nullptr;
      ENDDIALOG(ticks);
    }
  }
};

// Lets Qt run for a while outside the library's loops.
void RunQtFor(int milliseconds) {
  // A plain Qt loop keeps timers firing without going through Execute or RESCHEDULE, and the
  // single shot ends it after the given time.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

using LoopTest = GuiTest;

TEST_F(LoopTest, UserEventsReachUserEventOnceFromTheOuterLoop) {
  int marker = 0;
  app.POSTUSEREVENT(1, nullptr);
  app.POSTUSEREVENT(2, &marker);
  // Quitting on the second event rather than the first means Execute returns only after both have
  // arrived, in the order they were posted.
  app.onEvent = [&](unsigned long event) {
    if (event == 2) app.QUIT();
  };
  app.Execute();
  ASSERT_EQ(app.events.size(), 2u);
  EXPECT_EQ(app.events[0], std::make_pair(1ul, static_cast<void*>(nullptr)));
  EXPECT_EQ(app.events[1], std::make_pair(2ul, static_cast<void*>(&marker)));
}

TEST_F(LoopTest, UserEventsAreDeliveredByModalLoopsAndReschedule) {
  OkDialog dialog(appWindow.get());
  app.POSTUSEREVENT(3);
  user.Then([&](ModalView& view) {
    // The event was posted before the loop started: the loop delivers it.
    EXPECT_EQ(app.events.size(), 1u);
    // This event is posted while the modal loop is busy running the step, so the nested RESCHEDULE
    // has to deliver it.
    app.POSTUSEREVENT(4);
    app.RESCHEDULE();
    EXPECT_EQ(app.events.size(), 2u);
    app.RESCHEDULE();
    EXPECT_EQ(app.events.size(), 2u);  // once only
    view.Click(RSC_OKBUTTON, 1);
  });
  EXPECT_EQ(dialog.Execute(), 1);
  ASSERT_EQ(app.events.size(), 2u);
  EXPECT_EQ(app.events[1].first, 4ul);
}

TEST_F(LoopTest, RescheduleAfterQuitDispatchesNothing) {
  app.POSTUSEREVENT(5);
  // The quit stays in force: the waiting event is delivered neither by RESCHEDULE nor by the
  // Execute that follows.
  app.QUIT();
  app.RESCHEDULE();
  EXPECT_TRUE(app.events.empty());
  app.Execute();  // returns at once
  EXPECT_TRUE(app.events.empty());
}

TEST_F(LoopTest, QuitEndsEveryOpenModalLoopWithZeroAndThenTheOuterLoop) {
  std::vector<std::string> order;
  app.onEvent = [&](unsigned long) {
    OkDialog outer(appWindow.get());
    user.Then([&](ModalView&) {
      OkDialog inner(&outer, kBitmapDialog);
      user.Then([&](ModalView&) {
        // The outer dialog is given result 9 just before the quit, yet its Execute must return 0,
        // so the quit outranks a result already set. The inner loop unwinds first because its
        // Execute sits inside the outer dialog's step, which gives the order checked at the end.
        outer.ENDDIALOG(9);
        app.QUIT();
        order.push_back("quit");
      });
      order.push_back(std::string("inner ") + std::to_string(inner.Execute()));
      // A dialog started after the quit returns 0 without a loop.
      OkDialog late(&outer);
      order.push_back(std::string("late ") + std::to_string(late.Execute()));
      InfoBox box(&outer, String("never shown"));
      order.push_back(std::string("box ") + std::to_string(box.Execute()));
    });
    order.push_back(std::string("outer ") + std::to_string(outer.Execute()));
  };
  app.POSTUSEREVENT(1);
  app.Execute();
  EXPECT_EQ(order, (std::vector<std::string>{"quit", "inner 0", "late 0", "box 0", "outer 0"}));
  // The late dialog and the box are missing here: had either started a loop, it would have added a
  // third id and failed for lack of a step.
  EXPECT_EQ(user.seen, (std::vector<unsigned short>{kNoCancelDialog, kBitmapDialog}));
}

TEST_F(LoopTest, TimerRunsInAModalLoopAndMayDeleteItselfInItsHandler) {
  OkDialog dialog(appWindow.get());
  dialog.timer = new Timer;
  dialog.timer->CHANGETIMEOUT(1);
  dialog.timer->CHANGETIMEOUTHDL(Link(&dialog, &OkDialog::TickHdl));
  dialog.ticksToEnd = 3;
  dialog.timer->START();
  // The empty step is still needed, since a modal loop that finds no step fails the test and
  // quits.
  user.Then([](ModalView&) {});  // the user does nothing: the timer ends it
  EXPECT_EQ(dialog.Execute(), 3);
  EXPECT_EQ(dialog.timer, nullptr);
}

TEST_F(LoopTest, TimerLinkIsNotCalledForAnEndedDialog) {
  // The timer is declared outside the block so that it outlives the dialog and keeps running,
  // first past the end of the dialog and then past its destruction.
  Timer timer;
  timer.CHANGETIMEOUT(1);
  {
    OkDialog dialog(appWindow.get());
    timer.CHANGETIMEOUTHDL(Link(&dialog, &OkDialog::TickHdl));
    timer.START();
    user.Then([](ModalView& view) { view.Click(RSC_OKBUTTON, 1); });
    dialog.Execute();
    // The count is taken after Execute, so ticks that arrived while the dialog was open do not
    // matter; from here on it must not change.
    const int ticks = dialog.ticks;
    RunQtFor(20);  // ended: ticks no longer reach it
    EXPECT_EQ(dialog.ticks, ticks);
  }
  RunQtFor(20);  // destroyed: nothing is called either
}

TEST_F(LoopTest, UserEventCarryingADialogIsDroppedOnceTheDialogHasEnded) {
  int marker = 0;
  // The dialog is on the heap so that it can be destroyed in the middle of the test, while an
  // event carrying its pointer is still waiting.
  auto dialog = std::make_unique<OkDialog>(appWindow.get());
  user.Then([&](ModalView& view) {
    app.POSTUSEREVENT(2, dialog.get());
    app.RESCHEDULE();  // live: delivered
    // This event is still waiting when the click ends the dialog, so it is dropped although the
    // dialog was live when it was posted.
    app.POSTUSEREVENT(2, dialog.get());
    view.Click(RSC_OKBUTTON, 1);
  });
  dialog->Execute();
  app.POSTUSEREVENT(2, dialog.get());
  app.RESCHEDULE();  // ended
  app.POSTUSEREVENT(2, dialog.get());
  dialog.reset();
  app.POSTUSEREVENT(2, &marker);  // no window: delivered
  app.RESCHEDULE();               // the deleted one is dropped
  // Of five posted events two arrive: the first one with the live dialog, and the marker. The
  // other three carry a dialog that has ended or been deleted by the time they are due.
  ASSERT_EQ(app.events.size(), 2u);
  EXPECT_EQ(app.events[1].second, &marker);
}

TEST_F(LoopTest, TimerStopsAndRestarts) {
  Timer timer;
  EXPECT_FALSE(timer.ISACTIVE());
  timer.CHANGETIMEOUT(1000);
  EXPECT_EQ(timer.GETTIMEOUT(), 1000ul);
  timer.START();
  EXPECT_TRUE(timer.ISACTIVE());
  timer.STOP();
  EXPECT_FALSE(timer.ISACTIVE());
}

TEST_F(LoopTest, UnrequestedQuitAsksQueryExitFirst) {
  // The first request is refused and the loop goes on; the second ends it.
  app.onQueryExit = [&]() -> BOOL {
    // TestApp raises the counter before it calls this function, so the first call sees 1 and
    // refuses, and the second sees 2 and agrees. The SIGINT raised during the refusal supplies
    // that second request.
    if (app.queryExitCalls > 1) return TRUE;
    std::raise(SIGINT);
    return FALSE;
  };
  app.POSTUSEREVENT(1);
  app.onEvent = [&](unsigned long) { std::raise(SIGTERM); };
  app.Execute();
  EXPECT_EQ(app.queryExitCalls, 2);
}

TEST_F(LoopTest, UnrequestedQuitDuringAModalDialogEndsItWithZero) {
  OkDialog dialog(appWindow.get());
  // No onQueryExit is set, so TestApp answers TRUE and the signal ends the dialog at once with 0.
  user.Then([&](ModalView&) { std::raise(SIGTERM); });
  EXPECT_EQ(dialog.Execute(), 0);
  EXPECT_EQ(app.queryExitCalls, 1);
}

TEST_F(LoopTest, ClosingTheApplicationWindowQuits) {
  appWindow->SHOW();
  app.POSTUSEREVENT(1);
  app.onEvent = [&](unsigned long) { appWindow->Widget()->close(); };
  app.Execute();
  EXPECT_FALSE(appWindow->ISVISIBLE());
  EXPECT_EQ(app.queryExitCalls, 0);  // the program's own quit
}

TEST_F(LoopTest, AltF4OnTheApplicationWindowQuits) {
  appWindow->SHOW();
  appWindow->Widget()->activateWindow();
  app.POSTUSEREVENT(1);
  app.onEvent = [&](unsigned long) {
    PressAltF4(*appWindow);
    // If the key press had no effect, the outer loop would run on without end; quitting here turns
    // that into a plain failure.
    if (appWindow->ISVISIBLE()) {
      ADD_FAILURE() << "Alt+F4 left the window open";
      app.QUIT();
    }
  };
  app.Execute();
  EXPECT_FALSE(appWindow->ISVISIBLE());
}

}  // namespace
