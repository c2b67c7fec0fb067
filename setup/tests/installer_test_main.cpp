// main() of the tests that run the installer's own application object:
// Qt on the offscreen platform, the application resource applied and the
// installer's application font set, as the installer does it. They run on
// the test clock, so that the installer's waits take no real time: a test
// lets time pass for the user by advancing it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/clock.h"
#include "platform/gui/startup.h"
#include "setup/app.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The library's texts follow the user's language; the tests expect the
  // C locale's, whatever the user's is.
  setenv("LC_ALL", "C", 1);
  testing::InitGoogleTest(&argc, argv);
  GuiRuntime runtime(argc, argv);
  UseTestClock(1000000000);
  app.INITAPPRES(ResId(kApplicationResource));
  app.InitAppFont();
  return RUN_ALL_TESTS();
}
