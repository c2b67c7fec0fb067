// A repeating timer: its timeout link runs every timeout while it is
// started, in whichever message loop runs (modal loops and RESCHEDULE
// too). The handler may stop or delete the timer. A timer started while the
// test clock runs follows that clock (platform/gui/clock.h).
#ifndef PLATFORM_GUI_TIMER_H
#define PLATFORM_GUI_TIMER_H

#include <memory>

#include "platform/gui/link.h"

class QTimer;

class Timer {
 public:
  Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  void CHANGETIMEOUT(unsigned long milliseconds);
  unsigned long GETTIMEOUT() const { return timeout_; }
  // Sets the timeout handler and returns the previous one.
  Link CHANGETIMEOUTHDL(const Link& link);
  void START();
  void STOP();
  bool ISACTIVE() const;

 private:
  void Timeout();
  // On the test clock: the next tick, one timeout from now; the tick itself.
  void SetTestTick();
  void TestTick();

  QTimer* timer_;
  Link timeoutLink_;
  unsigned long timeout_ = 0;
  std::shared_ptr<bool> alive_;  // false once the timer is destroyed
  int handlersRunning_ = 0;
  bool onTestClock_ = false;     // started on the test clock, not stopped since
  unsigned long testAlarm_ = 0;  // the test clock's alarm of the next tick, or 0
};

#endif
