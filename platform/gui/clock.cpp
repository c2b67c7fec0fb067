// The real clock is time() and Qt's timers. The test clock is a count of
// milliseconds; its alarms ring from a call posted to the running loop, so
// that a timer on it ticks in a pass of the loop as on the real clock, never
// inside the reading or the advance that made it due.
#include "platform/gui/clock.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <map>
#include <utility>

namespace {

// Each reading of the test clock takes this long.
constexpr int64_t kReadingMilliseconds = 1;

bool testClock = false;
int64_t testMilliseconds = 0;

struct Alarm {
  int64_t at;
  std::function<void()> ring;
};
std::map<unsigned long, Alarm> alarms;  // by id: in the order they were set
unsigned long nextAlarm = 1;
bool ringingPosted = false;

void RingDueAlarms();

// Posts the ringing of the alarms that are due to the running loop, once.
void PostRinging() {
  if (ringingPosted || !QCoreApplication::instance()) return;
  for (const auto& entry : alarms) {
    if (entry.second.at > testMilliseconds) continue;
    ringingPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), RingDueAlarms, Qt::QueuedConnection);
    return;
  }
}

// Rings the due alarms, the earliest first and alarms of one time in the
// order they were set. An alarm that a ring sets waits for the next pass,
// as a timer of no timeout ticks once a pass.
void RingDueAlarms() {
  ringingPosted = false;
  const unsigned long setBefore = nextAlarm;
  for (;;) {
    auto due = alarms.end();
    for (auto it = alarms.begin(); it != alarms.end() && it->first < setBefore; ++it)
      if (it->second.at <= testMilliseconds &&
          (due == alarms.end() || it->second.at < due->second.at))
        due = it;
    if (due == alarms.end()) break;
    const std::function<void()> ring = std::move(due->second.ring);
    alarms.erase(due);
    ring();
  }
  PostRinging();
}

}  // namespace

time_t ClockSeconds() {
  if (!testClock) return time(nullptr);
  const time_t now = static_cast<time_t>(testMilliseconds / 1000);
  testMilliseconds += kReadingMilliseconds;
  PostRinging();
  return now;
}

void UseTestClock(time_t start) {
  testClock = true;
  testMilliseconds = static_cast<int64_t>(start) * 1000;
}

void UseRealClock() { testClock = false; }

void AdvanceTestClock(unsigned long milliseconds) {
  testMilliseconds += static_cast<int64_t>(milliseconds);
  PostRinging();
}

bool TestClockRuns() { return testClock; }

int64_t TestClockMilliseconds() { return testMilliseconds; }

unsigned long SetTestAlarm(int64_t at, std::function<void()> ring) {
  const unsigned long id = nextAlarm++;
  alarms.emplace(id, Alarm{at, std::move(ring)});
  PostRinging();
  return id;
}

void CancelTestAlarm(unsigned long id) { alarms.erase(id); }
