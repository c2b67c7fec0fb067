// The command processor run by hand (cmd /C FILE) on command files.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/hostfs.h"
#include "platform/os/tests/child_run.h"
#include "platform/os/tests/drive_fixture.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Expected directories go through this because a process's working directory is reported with its
// links resolved. A path that cannot be resolved comes back as given.
std::string Real(const std::string& path) {
  char real[PATH_MAX];
  return realpath(path.c_str(), real) ? real : path;
}

}  // namespace

class CommandProcessorTest : public DriveTest {
 protected:
  // RunChild copies the environment at each call, so a variable set here reaches the command
  // processor and the programs it starts. Records() reads the same path.
  CommandProcessorTest() { env_.Set("OS_TEST_RECORD", root_ / "record"); }

  // A copy of the recording program at path, without execute permission.
  void PlaceProgram(const std::string& path, fs::perms perms = fs::perms(0644)) {
    fs::create_directories(fs::path(path).parent_path());
    // copy_file fails when the target exists, so a test can place a program at a given path only
    // once.
    fs::copy_file(RECORD_ARGS_PATH, path);
    // The copy takes over the mode of its source, which is executable, so the wanted mode has to
    // be set afterwards.
    fs::permissions(path, perms);
  }

  // Writes the text byte for byte, so each test chooses its own line ends, and runs it as
  // C:\test.cmd. A second call in one test replaces the file, while the record path stays the
  // same.
  ChildResult Run(const std::string& command_file_text) {
    WriteFile(root_ / "test.cmd", command_file_text);
    return RunChild(CMD_PATH, {"cmd", "/C", "C:\\test.cmd"});
  }

  std::vector<Record> Records() { return ReadRecords(root_ / "record"); }
};

TEST_F(CommandProcessorTest, RunsTheStartersCommandFile) {
  TempDir d;
  env_.Set("OS2_DRIVE_D", d.path());
  PlaceProgram(d / "INST/TMP/_install.exe");
  // The cd path has no drive letter and reaches D's directory only because the "D:" line precedes
  // it. The program's name is relative and is found through that cd.
  ChildResult run =
      Run("D:\r\ncd \\INST\\TMP\r\n_install.exe qubinst D:\\INST\\TMP\\qubinst.tmp\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::vector<Record> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields["cwd"], Real(d / "INST/TMP"));
  EXPECT_EQ(records[0].fields["drive"], "D");
  // Arguments arrive as they were written: the host path is not turned into a Linux path for the
  // program.
  EXPECT_EQ(records[0].args,
            (std::vector<std::string>{"_install.exe", "qubinst", "D:\\INST\\TMP\\qubinst.tmp"}));
  // The program file got its owner's execute bit, nothing more.
  EXPECT_EQ(fs::status(d / "INST/TMP/_install.exe").permissions(), fs::perms(0744));
}

TEST_F(CommandProcessorTest, WithoutADriveLineTheLinuxRootIsCurrent) {
  env_.Set(kCurrentDriveVariable, "C");  // not inherited by the new processor
  PlaceProgram(root_ / "TEMP/_install.exe");
  ChildResult run = Run("cd " + HostForm(root_ / "TEMP") + "\r\n_install.exe qubinst " +
                        HostForm(root_ / "TEMP\\qubinst.tmp") + "\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::vector<Record> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields["cwd"], Real(root_ / "TEMP"));
  // The "C" set above must be gone from the program's environment, since no drive line ran.
  EXPECT_EQ(records[0].fields["drive"], "-");
  ASSERT_EQ(records[0].args.size(), 3u);
  EXPECT_EQ(records[0].args[2], HostForm(root_ / "TEMP\\qubinst.tmp"));
}

TEST_F(CommandProcessorTest, NamesAndDirectoriesResolveCaseInsensitively) {
  PlaceProgram(root_ / "Inst/Bin/prog.exe");
  // The disk has "Inst/Bin/prog.exe", and no line spells it that way. The lines end in LF alone,
  // and a run of blanks separates arguments just once. After "cd \" the last line names the
  // program by a relative path with directories in it.
  ChildResult run = Run("c:\ncd \\INST\\bin\nPROG.EXE  one   two\ncd \\\nINST\\BIN\\Prog.Exe\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::vector<Record> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fields["cwd"], Real(root_ / "Inst/Bin"));
  // Argument 0 keeps the command line's spelling, not the one found on disk.
  EXPECT_EQ(records[0].args, (std::vector<std::string>{"PROG.EXE", "one", "two"}));
  EXPECT_EQ(records[1].fields["cwd"], Real(root_.path()));
  EXPECT_EQ(records[1].args, (std::vector<std::string>{"INST\\BIN\\Prog.Exe"}));
}

TEST_F(CommandProcessorTest, OtherLinesAreReportedAndPassedOver) {
  PlaceProgram(root_ / "prog.exe");
  PlaceProgram(root_ / "plain");
  ChildResult run =
      Run("C:\n"
          "echo hello\n"
          "Q:\n"
          "cd \\missing\n"
          "plain arg\n"
          "\n"
          "prog.exe last\n");
  // The later success of prog.exe does not reset the status to 0.
  EXPECT_EQ(run.status, 127);  // echo and plain could not be started
  for (const char* text : {"echo hello", "Q:", "missing", "plain"})
    EXPECT_NE(run.err.find(text), std::string::npos) << text << " in " << run.err;
  // Only a *.exe program is given the execute bit.
  EXPECT_EQ(fs::status(root_ / "plain").permissions(), fs::perms(0644));
  std::vector<Record> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].args, (std::vector<std::string>{"prog.exe", "last"}));
  // The failed "Q:" line leaves C current, and the failed cd leaves the directory where prog.exe
  // is found.
  EXPECT_EQ(records[0].fields["drive"], "C");
}

TEST_F(CommandProcessorTest, StatusOfTheLastProgramAndUnusableInputs) {
  PlaceProgram(root_ / "prog.exe", fs::perms(0755));
  env_.Set("OS_TEST_EXIT", "3");
  EXPECT_EQ(Run("C:\nprog.exe\n").status, 3);

  ChildResult missing = RunChild(CMD_PATH, {"cmd", "/C", "C:\\none.cmd"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("C:\\none.cmd"), std::string::npos);
  // test.cmd still exists from the run above, so it is the absent "/C" that makes these inputs
  // unusable.
  EXPECT_EQ(RunChild(CMD_PATH, {"cmd", "C:\\test.cmd"}).status, 1);
  EXPECT_EQ(RunChild(CMD_PATH, {"cmd"}).status, 1);
}

TEST_F(CommandProcessorTest, CommandFilePathWithBlanks) {
  PlaceProgram(root_ / "My Temp/prog.exe");
  WriteFile(root_ / "My Temp/run.cmd", "C:\r\ncd \\My Temp\r\nprog.exe\r\n");
  // The blank splits the path over two arguments, which have to be joined again to "C:\My
  // Temp\run.cmd". The switch is given in lower case here.
  ChildResult run = RunChild(CMD_PATH, {"cmd", "/c", "C:\\My", "Temp\\run.cmd"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<Record> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields["cwd"], Real(root_ / "My Temp"));
}

// Command files that cannot be run as written. A file that cannot be read
// to its end, or with a line too long or a NUL byte, runs no line at all; a
// program that cannot be started is passed over, and the status tells.
struct CommandFileFaultCase {
  const char* name;
  std::string text;  // the command file's bytes
  // When this is set, text is not used.
  const char* link;  // or the file is a link to this
  int status;
  std::string err;
  // Counts the blocks in the record, so a program that could not be started adds nothing.
  size_t programs_run;
};

class CommandFileFaultTest : public CommandProcessorTest,
                             public ::testing::WithParamInterface<CommandFileFaultCase> {};

TEST_P(CommandFileFaultTest, EndsWithAStatusThatSaysSo) {
  const CommandFileFaultCase& c = GetParam();
  // Both programs are in place for every case, so a count of 0 means that the command file was
  // refused, not that prog.exe was lacking.
  PlaceProgram(root_ / "prog.exe", fs::perms(0755));
  PlaceProgram(root_ / "plain");
  ChildResult run;
  if (c.link) {
    // The link gives a device or proc file the usual command file name, so the messages name
    // C:\test.cmd in these cases too.
    fs::create_symlink(c.link, root_ / "test.cmd");
    run = RunChild(CMD_PATH, {"cmd", "/C", "C:\\test.cmd"});
  } else {
    run = Run(c.text);
  }
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(Records().size(), c.programs_run);
}

// "prog.exe " takes 9 characters, so 1015 more make a line of exactly 1024; the case that puts one
// more 'x' in front has 1025.
const std::string kLongestArgument(1024 - 9, 'x');  // "prog.exe " before it
// A drive line and blank lines: with a last line "prog.exe\n", a file of
// 1 MB.
const std::string kMegabyteOfBlankLines = "C:" + std::string((1 << 20) - 2 - 9, '\n');

INSTANTIATE_TEST_SUITE_P(
    Faults, CommandFileFaultTest,
    ::testing::Values(
        CommandFileFaultCase{"NulBytes", std::string(5000, '\0'), nullptr, 1,
                             "cmd: NUL byte in line 1 of command file: C:\\test.cmd\n", 0},
        CommandFileFaultCase{"LinkToDevFull", "", "/dev/full", 1,
                             "cmd: NUL byte in line 1 of command file: C:\\test.cmd\n", 0},
        CommandFileFaultCase{"NulInALaterLine", "prog.exe\r\nprog.exe a\0b\r\n"s, nullptr, 1,
                             "cmd: NUL byte in line 2 of command file: C:\\test.cmd\n", 0},
        CommandFileFaultCase{"LineOf1025Characters", "C:\r\nprog.exe x" + kLongestArgument + "\r\n",
                             nullptr, 1,
                             "cmd: line 2 longer than 1024 characters in command file: "
                             "C:\\test.cmd\n",
                             0},
        CommandFileFaultCase{"LineOf1024Characters", "C:\r\nprog.exe " + kLongestArgument + "\r\n",
                             nullptr, 0, "", 1},
        CommandFileFaultCase{"OfOneMegabyte", kMegabyteOfBlankLines + "prog.exe\n", nullptr, 0, "",
                             1},
        CommandFileFaultCase{"LongerThanOneMegabyte", kMegabyteOfBlankLines + "\nprog.exe\n",
                             nullptr, 1,
                             "cmd: command file longer than 1048576 bytes: C:\\test.cmd\n", 0},
        CommandFileFaultCase{"ReadError", "", "/proc/self/mem", 1,
                             "cmd: cannot read command file: C:\\test.cmd\n", 0},
        CommandFileFaultCase{"MissingProgram", "C:\r\nnone.exe qubinst x\r\nprog.exe\r\n", nullptr,
                             127, "cmd: not a command: none.exe qubinst x\n", 1},
        CommandFileFaultCase{"ProgramThatCannotBeExecuted", "C:\r\nplain\r\nprog.exe\r\n", nullptr,
                             127, "cmd: cannot start: plain (Permission denied)\n", 1}),
    CaseName());

// A command file that never ends, from a pipe fed without end: it is read
// up to its limit, not until memory runs out.
TEST_F(CommandProcessorTest, EndlessCommandFileFromAPipe) {
  const std::string fifo = root_ / "endless.cmd";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing blocks until a reader opens it, so the feeder has to be a process
  // of its own.
  const pid_t feeder = fork();
  ASSERT_GE(feeder, 0);
  if (feeder == 0) {
    const int fd = open(fifo.c_str(), O_WRONLY);
    if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
    // "cd /" is a short, valid line, so neither the line limit nor a NUL byte can end the run
    // before the size limit does.
    execlp("yes", "yes", "cd /", static_cast<char*>(nullptr));
    // _exit keeps the forked copy of the test program from running its exit handlers or going on
    // with the tests.
    _exit(127);
  }
  ChildResult run = RunChild(CMD_PATH, {"cmd", "/C", "C:\\endless.cmd"});
  // The feeder ends on its own once nobody reads.
  kill(feeder, SIGTERM);
  // Had the processor never opened the FIFO, the feeder would still be blocked in open; the signal
  // ends it, so this wait returns.
  waitpid(feeder, nullptr, 0);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "cmd: command file longer than 1048576 bytes: C:\\endless.cmd\n");
}
