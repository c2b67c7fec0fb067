#include "platform/gui/timer.h"

#include <QTimer>
#include <climits>

#include "platform/gui/clock.h"

Timer::Timer() : timer_(new QTimer), alive_(std::make_shared<bool>(true)) {
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Timeout(); });
}

Timer::~Timer() {
  *alive_ = false;
  CancelTestAlarm(testAlarm_);
  timer_->stop();
  QObject::disconnect(timer_, nullptr, nullptr, nullptr);
  if (handlersRunning_ > 0) {
    // Deleted by its own handler: Qt is still emitting the timeout.
    timer_->deleteLater();
  } else {
    delete timer_;
  }
}

void Timer::CHANGETIMEOUT(unsigned long milliseconds) {
  timeout_ = milliseconds;
  timer_->setInterval(static_cast<int>(milliseconds > INT_MAX ? INT_MAX : milliseconds));
  // A running timer starts its new timeout, as Qt's does.
  if (onTestClock_) SetTestTick();
}

Link Timer::CHANGETIMEOUTHDL(const Link& link) {
  Link previous = timeoutLink_;
  timeoutLink_ = link;
  return previous;
}

void Timer::START() {
  if (!TestClockRuns()) {
    timer_->start();
    return;
  }
  onTestClock_ = true;
  SetTestTick();
}

void Timer::STOP() {
  timer_->stop();
  onTestClock_ = false;
  CancelTestAlarm(testAlarm_);
  testAlarm_ = 0;
}

bool Timer::ISACTIVE() const { return onTestClock_ || timer_->isActive(); }

void Timer::SetTestTick() {
  CancelTestAlarm(testAlarm_);
  testAlarm_ = SetTestAlarm(TestClockMilliseconds() + static_cast<int64_t>(timeout_),
                            [this] { TestTick(); });
}

void Timer::TestTick() {
  testAlarm_ = 0;
  const std::shared_ptr<bool> alive = alive_;
  Timeout();
  // The next tick, unless the handler stopped, restarted or deleted it.
  if (*alive && onTestClock_ && testAlarm_ == 0) SetTestTick();
}

void Timer::Timeout() {
  const std::shared_ptr<bool> alive = alive_;
  const Link link = timeoutLink_;  // the handler may delete this timer
  ++handlersRunning_;
  link.Call(this);
  if (*alive) --handlersRunning_;
}
