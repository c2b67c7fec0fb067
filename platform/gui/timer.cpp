#include "platform/gui/timer.h"

#include <QTimer>
#include <climits>

Timer::Timer() : timer_(new QTimer), alive_(std::make_shared<bool>(true)) {
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Timeout(); });
}

Timer::~Timer() {
  *alive_ = false;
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
}

Link Timer::CHANGETIMEOUTHDL(const Link& link) {
  Link previous = timeoutLink_;
  timeoutLink_ = link;
  return previous;
}

void Timer::START() { timer_->start(); }
void Timer::STOP() { timer_->stop(); }
bool Timer::ISACTIVE() const { return timer_->isActive(); }

void Timer::Timeout() {
  const std::shared_ptr<bool> alive = alive_;
  const Link link = timeoutLink_;  // the handler may delete this timer
  ++handlersRunning_;
  link.Call(this);
  if (*alive) --handlersRunning_;
}
