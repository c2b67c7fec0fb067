// The clock of the program's waits: the whole seconds of the time of day
// that its one-second steps read, and the time by which the layer's timers
// come due.
//
// Programs run on the real clock: the C runtime's time() and Qt's timers.
// A test may run on a test clock instead. It stands still unless the test
// advances it, except that every reading moves it on by a millisecond, as a
// wait that keeps reading the clock takes time: a wait on it ends without
// real time passing. Timers started on it tick once it has passed their
// timeout, from the next pass of whichever loop runs.
#ifndef PLATFORM_GUI_CLOCK_H
#define PLATFORM_GUI_CLOCK_H

#include <cstdint>
#include <ctime>
#include <functional>

// The time of day in whole seconds, as time() gives it.
time_t ClockSeconds();

// Tests: the test clock, from the whole second start on; UseRealClock
// returns to the real one.
void UseTestClock(time_t start);
void UseRealClock();
void AdvanceTestClock(unsigned long milliseconds);

// Inside the layer: whether the test clock runs, and its time in
// milliseconds.
bool TestClockRuns();
int64_t TestClockMilliseconds();

// Inside the layer: on the test clock, ring runs in a pass of the running
// loop once the clock has reached at. The alarm's id, never 0.
unsigned long SetTestAlarm(int64_t at, std::function<void()> ring);
// The alarm does not ring, unless its ring is running already.
void CancelTestAlarm(unsigned long id);

#endif
