// Start-up through the layer's main(): Main gets the arguments as typed;
// without a display the program ends with one line and a non-zero status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status;  // exit status, or -1 when the program did not exit normally
  std::string out, err;
};

std::string Slurp(const char* path) {
  std::string text;
  if (FILE* file = std::fopen(path, "r")) {
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

Outcome RunProbe(const std::string& environment, const std::string& arguments) {
  // Tests run in parallel processes: each gets files of its own.
  const std::string base =
      testing::TempDir() + "probe-" + testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string out = base + ".out", err = base + ".err";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " " + GUI_PROBE +
                              " " + arguments + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out.c_str()), Slurp(err.c_str())};
}

// Main gets the command line as typed: Qt takes none of it as its own
// options (which would also have it use the X server here).
TEST(StartupTest, MainRunsWithTheProgramsArguments) {
  for (const char* arguments :
       {"qubinst list.tmp", "-reverse qubinst list.tmp",
        "-platform xcb -style fusion -qwindowtitle Setup qubinst list.tmp -reverse"}) {
    const Outcome outcome = RunProbe("QT_QPA_PLATFORM=offscreen", arguments);
    EXPECT_EQ(outcome.status, 0) << arguments;
    EXPECT_EQ(outcome.out, "Main " + std::string(arguments) + "\n");
  }
}

TEST(StartupTest, WithoutADisplayOneLineAndANonZeroStatus) {
  const Outcome outcome = RunProbe("QT_QPA_PLATFORM=xcb", "qubinst list.tmp");
  EXPECT_GT(outcome.status, 0);  // an exit, not a signal
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("cannot open the display"), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
}

}  // namespace
