// Test main: the Qt application of the class library, then the tests.
// Qt runs on its offscreen platform with an 800 x 600 screen unless the
// environment names another configuration.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/startup.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The library's texts follow the user's language; the tests expect the
  // C locale's, whatever the user's is.
  setenv("LC_ALL", "C", 1);
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" GUI_TEST_DIR "/screen-800x600.json", 0);
  GuiRuntime runtime(argc, argv);
  return RUN_ALL_TESTS();
}
