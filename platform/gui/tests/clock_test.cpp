// The clock of the program's waits: the real clock's seconds, the test
// clock that moves only when a test advances it or the program reads it,
// and the timers that follow the test clock.
#include "platform/gui/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "platform/gui/tests/gui_fixture.h"
#include "platform/gui/tests/test_resources.h"

namespace {

TEST(RealClock, GivesTheTimeOfDayInSeconds) {
  const time_t before = time(nullptr);
  const time_t now = ClockSeconds();
  EXPECT_GE(now, before);
  EXPECT_LE(now, time(nullptr));
}

constexpr time_t kStart = 1700000000;

// A timer of one second on the test clock, counting its ticks.
class TestClockTest : public GuiTest {
 protected:
  TestClockTest() {
    UseTestClock(kStart);
    timer = std::make_unique<Timer>();
    timer->CHANGETIMEOUT(1000);
    timer->CHANGETIMEOUTHDL(Link(this, &TestClockTest::TickHdl));
  }
  ~TestClockTest() override { UseRealClock(); }

  void TickHdl(Timer*) {
    ++ticks;
    if (onTick) onTick();
  }

  std::unique_ptr<Timer> timer;
  int ticks = 0;
  std::function<void()> onTick;
};

TEST_F(TestClockTest, StandsStillButForAdvancesAndAMillisecondAReading) {
  EXPECT_TRUE(TestClockRuns());
  EXPECT_EQ(TestClockMilliseconds(), kStart * 1000);
  EXPECT_EQ(ClockSeconds(), kStart);
  EXPECT_EQ(TestClockMilliseconds(), kStart * 1000 + 1);
  AdvanceTestClock(998);
  EXPECT_EQ(ClockSeconds(), kStart);  // the last millisecond of the second
  EXPECT_EQ(ClockSeconds(), kStart + 1);
  AdvanceTestClock(5000);
  EXPECT_EQ(ClockSeconds(), kStart + 6);
}

TEST_F(TestClockTest, TimerTicksInALoopPassOnceItsTimeoutHasPassed) {
  timer->START();
  EXPECT_TRUE(timer->ISACTIVE());
  AdvanceTestClock(999);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 0);
  AdvanceTestClock(1);
  EXPECT_EQ(ticks, 0);  // not inside the advance: in the loop
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 1);
  // It repeats; an advance over several timeouts ticks once, as Qt's
  // timers do when the loop comes late.
  AdvanceTestClock(5000);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 2);
  AdvanceTestClock(999);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 2);
  AdvanceTestClock(1);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 3);
}

TEST_F(TestClockTest, ReadingsAloneBringATimerDue) {
  timer->CHANGETIMEOUT(3);
  timer->START();
  for (int i = 0; i < 3; ++i) ClockSeconds();
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 1);
}

TEST_F(TestClockTest, StoppedOrDeletedTimerDoesNotTick) {
  timer->START();
  AdvanceTestClock(1000);
  timer->STOP();  // due, but stopped before the loop came to it
  EXPECT_FALSE(timer->ISACTIVE());
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 0);

  timer->START();  // a full timeout from now
  AdvanceTestClock(999);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 0);
  AdvanceTestClock(1);
  timer.reset();
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 0);
}

TEST_F(TestClockTest, HandlerMayStopOrDeleteItsTimer) {
  onTick = [this] { timer->STOP(); };
  timer->START();
  AdvanceTestClock(1000);
  app.RESCHEDULE();
  AdvanceTestClock(1000);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer->ISACTIVE());

  onTick = [this] { timer.reset(); };
  timer->START();
  AdvanceTestClock(1000);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timer, nullptr);
}

TEST_F(TestClockTest, NewTimeoutOfARunningTimerCountsFromNow) {
  timer->START();
  AdvanceTestClock(900);
  timer->CHANGETIMEOUT(500);
  AdvanceTestClock(499);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 0);
  AdvanceTestClock(1);
  app.RESCHEDULE();
  EXPECT_EQ(ticks, 1);
}

// A timer started before a modal loop ticks in that loop once the user has
// let its time pass, as the copy dialog's start timer does.
TEST_F(TestClockTest, TimerStartedBeforeAModalLoopTicksInIt) {
  ModalDialog dialog(appWindow.get(), ResId(kNoCancelDialog));
  RESMGR::POPCONTEXT();
  onTick = [&dialog] { dialog.ENDDIALOG(7); };
  timer->START();
  user.Then([](ModalView&) { AdvanceTestClock(1000); });
  EXPECT_EQ(dialog.Execute(), 7);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
