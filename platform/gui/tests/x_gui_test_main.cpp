// main() of the GUI tests on a real X display (x_gui_test.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/gui/startup.h"
#include "platform/gui/tests/x_gui_test.h"
#include "tests/support/scratch.h"

XDesktop* desktop = nullptr;
bool windowManager = false;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  TempDir scratch;
  XDesktop server(scratch.path(), 1024, 768);
  if (server.Ok() && std::filesystem::exists("/usr/bin/xdotool")) desktop = &server;
  const char* manager = std::getenv("QUB_TEST_WINDOW_MANAGER");
  if (desktop && manager && std::strcmp(manager, "openbox") == 0) {
    if (!server.StartWindowManager()) {
      std::fprintf(stderr, "openbox did not start (is the package openbox installed?)\n");
      return 1;
    }
    windowManager = true;
  }
  // The library's texts follow the user's language; the tests expect the
  // C locale's, whatever the user's is.
  setenv("LC_ALL", "C", 1);
  // Skipped tests still build their fixture, on the offscreen platform.
  setenv("QT_QPA_PLATFORM", desktop ? "xcb" : "offscreen", 1);
  if (desktop) {
    setenv("DISPLAY", server.Display().c_str(), 1);
    // The display has no session bus; unnamed, D-Bus would try to start one
    // for it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  }
  GuiRuntime runtime(argc, argv);
  return RUN_ALL_TESTS();
}
