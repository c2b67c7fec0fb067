// The installer program _install, started as a child process on Qt's
// offscreen platform: every command line and list file on which it ends
// at once, showing nothing, and those on which it starts and waits for the
// user until the system asks it to end. Its status is 0 on every path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch.h"

extern char** environ;

namespace {

const char* const kListFile = "C:\\TEMP\\qubinst.tmp";

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { WriteFile(scratch / "c/SRC/qubdisk.1", ""); }

  void WriteList(const std::string& bytes) { WriteFile(scratch / "c/TEMP/qubinst.tmp", bytes); }

  // The environment of the tests with drive C on the scratch directory and
  // Qt on its offscreen platform.
  std::vector<std::string> Environment() const {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("OS2_", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
        env.push_back(entry);
    }
    env.push_back("OS2_DRIVE_C=" + scratch / "c");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
  }

  // Runs the program with these arguments; a program that still runs
  // after a minute is stopped and counts as status 124.
  ChildResult Run(const std::vector<std::string>& arguments) {
    ChildRun run{
        "/usr/bin/timeout", {"timeout", "60", INSTALL_PROGRAM}, Environment(), scratch.path(), ""};
    run.argv.insert(run.argv.end(), arguments.begin(), arguments.end());
    return RunChild(run, scratch.path());
  }

  // Starts the program and, once it is up (it catches SIGTERM) and has had
  // a second to end on its own, asks it to end as the system does. The
  // output tells whether it was still running and how it ended.
  ChildResult RunUntilAskedToEnd(const std::vector<std::string>& arguments) {
    const std::string script =
        "\"$0\" \"$@\" & pid=$!\n"
        "for i in $(seq 600); do\n"
        "  caught=$(awk '/^SigCgt:/ { print $2 }' /proc/$pid/status 2>/dev/null)\n"
        "  [ -n \"$caught\" ] && (( 0x$caught & 0x4000 )) && break\n"
        "  sleep 0.1\n"
        "done\n"
        "sleep 1\n"
        "kill -0 $pid 2>/dev/null && echo running\n"
        "kill -TERM $pid\n"
        "wait $pid\n"
        "echo status $?\n";
    ChildRun run{"/usr/bin/bash",
                 {"bash", "-c", script, INSTALL_PROGRAM},
                 Environment(),
                 scratch.path(),
                 ""};
    run.argv.insert(run.argv.end(), arguments.begin(), arguments.end());
    return RunChild(run, scratch.path());
  }

  TempDir scratch;
};

struct SilentCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* list;  // null: no list file
  size_t listLength;
};

#define LIST(text) text, sizeof(text) - 1

const SilentCase kSilentCases[] = {
    {"NoArgument", {}, LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"OneArgument", {"qubinst"}, LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"ThreeArguments", {"qubinst", kListFile, "x"}, LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"UpperCaseWord", {"QUBINST", kListFile}, LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"WordWithTrailingBlank", {"qubinst ", kListFile}, LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"ListFileMissing", {"qubinst", kListFile}, nullptr, 0},
    {"ListFileEmpty", {"qubinst", kListFile}, LIST("")},
    {"OneLineOnly", {"qubinst", kListFile}, LIST("C:\\TEMP\\\r\n")},
    {"SecondLineReadEmpty", {"qubinst", kListFile}, LIST("C:\\TEMP\\\r\n\0C:\\SRC\\\r\n")},
    // Qt's own options are arguments like any other.
    {"QtReverseOption", {"-reverse", "qubinst", kListFile}, LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"QtPlatformOption",
     {"-platform", "xcb", "qubinst", kListFile},
     LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"QtStyleOptionAfter",
     {"qubinst", kListFile, "-style", "fusion"},
     LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
    {"QtWindowTitleOption",
     {"-qwindowtitle", "Setup", "qubinst", kListFile},
     LIST("C:\\TEMP\\\r\nC:\\SRC\\\r\n")},
};

class ProgramEndsAtOnce : public ProgramTest, public testing::WithParamInterface<SilentCase> {};

TEST_P(ProgramEndsAtOnce, WithStatusZeroAndNoOutput) {
  if (GetParam().list) WriteList(std::string(GetParam().list, GetParam().listLength));
  const ChildResult result = Run(GetParam().arguments);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramEndsAtOnce, testing::ValuesIn(kSilentCases), CaseName());

struct StartCase {
  const char* name;
  std::string list;
  bool setup;  // C:\SRC\ holds a setup description: the welcome dialog waits
};

// The wizard starts: a dialog waits for the user (the welcome dialog, or
// the error notice of a missing setup description).
const StartCase kStartCases[] = {
    {"Welcome", "C:\\TEMP\\\r\nC:\\SRC\\\r\n_install.exe\r\nistarter.cmd\r\n", true},
    {"SourceOnADriveThatIsNotThere", "C:\\TEMP\\\r\nA:\\\r\n", false},
    {"SecondLineWithoutLineEnd", "C:\\TEMP\\\r\nC:\\SRC\\", true},
    {"SecondLineOnlyALineEnd", "C:\\TEMP\\\r\n\r\n", false},
    {"LongFirstLineSplit", std::string(259, 'T') + "C:\\SRC\\\r\nA:\\\r\n", true},
};

class ProgramStarts : public ProgramTest, public testing::WithParamInterface<StartCase> {};

TEST_P(ProgramStarts, AndEndsWithStatusZeroWhenTheSystemAsks) {
  WriteList(GetParam().list);
  if (GetParam().setup) WriteFile(scratch / "c/SRC/qubsetup.inf", "QUBMAIN.AR_=1000\r\n");
  const ChildResult result = RunUntilAskedToEnd({"qubinst", kListFile});
  EXPECT_EQ(result.out, "running\nstatus 0\n") << result.err;
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramStarts, testing::ValuesIn(kStartCases), CaseName());

}  // namespace
