// main() of the tests that run the installer's own application object:
// Qt on the offscreen platform, the application resource applied and the
// installer's application font set, as the installer does it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/startup.h"
#include "setup/app.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  GuiRuntime runtime(argc, argv);
  app.INITAPPRES(ResId(kApplicationResource));
  app.InitAppFont();
  return RUN_ALL_TESTS();
}
