// main() of the tests that need the GUI layer: Qt on the offscreen
// platform and an application object with the installer's application
// resource applied and the application font that the installer sets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/application.h"
#include "platform/gui/startup.h"

namespace {

class TestApplication : public Application {};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  GuiRuntime runtime(argc, argv);
  TestApplication app;
  app.INITAPPRES(ResId(256));
  Font font(String("Helv"), Size(0, 12));
  font.CHANGEFAMILY(FAMILY_SWISS);
  font.CHANGEPITCH(PITCH_FIXED);
  font.CHANGEWEIGHT(WEIGHT_BOLD);
  app.CHANGEAPPFONT(font);
  return RUN_ALL_TESTS();
}
