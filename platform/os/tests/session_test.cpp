// Session start: the command processor in a new session, not waited for.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/os/os2.h"
#include "platform/os/tests/child_run.h"
#include "platform/os/tests/drive_fixture.h"

namespace fs = std::filesystem;

namespace {

// The record as the starter fills it: zero, then Length and PgmInputs.
STARTDATA CommandProcessorStart(char* inputs) {
  STARTDATA data;
  memset(&data, 0, sizeof data);
  data.Length = 60;
  data.PgmInputs = reinterpret_cast<PBYTE>(inputs);
  return data;
}

}  // namespace

using SessionTest = DriveTest;

TEST_F(SessionTest, StartsTheCommandProcessorInANewSessionWithoutWaiting) {
  const std::string record = root_ / "record";
  const std::string go = root_ / "go";
  env_.Set("OS_TEST_RECORD", record);
  env_.Set("OS_TEST_WAIT_FOR", go);
  fs::copy_file(RECORD_ARGS_PATH, root_ / "_install.exe");
  fs::permissions(root_ / "_install.exe", fs::perms(0644));
  WriteFile(root_ / "istarter.cmd", "C:\r\ncd \\\r\n_install.exe qubinst C:\\qubinst.tmp\r\n");

  char inputs[] = "/C C:\\istarter.cmd";
  STARTDATA data = CommandProcessorStart(inputs);
  ULONG session = 0;
  PID process = 0;
  ASSERT_EQ(DosStartSession(&data, &session, &process), NO_ERROR);

  // The program waits for the go file: had the start waited, we would not be here.
  EXPECT_TRUE(ReadRecords(record).empty());
  // The session leader has been reaped; the processor is no child of ours.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  WriteFile(go, "");
  std::vector<Record> records = WaitForRecords(record, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0].fields["sid"], std::to_string(getsid(0)));
  EXPECT_EQ(records[0].fields["sid"], std::to_string(session));
  EXPECT_EQ(records[0].fields["ppid"], std::to_string(process));
  EXPECT_EQ(records[0].fields["drive"], "C");
  EXPECT_EQ(records[0].args,
            (std::vector<std::string>{"_install.exe", "qubinst", "C:\\qubinst.tmp"}));
}

TEST_F(SessionTest, OnlyTheDefaultCommandProcessorIsStarted) {
  char inputs[] = "/C C:\\x.cmd";
  char name[] = "C:\\PROG.EXE";
  STARTDATA data = CommandProcessorStart(inputs);
  data.PgmName = name;
  ULONG session = 0;
  PID process = 0;
  EXPECT_NE(DosStartSession(&data, &session, &process), NO_ERROR);
  data.PgmName = nullptr;
  data.Length = 0;
  EXPECT_NE(DosStartSession(&data, &session, &process), NO_ERROR);
  EXPECT_NE(DosStartSession(nullptr, &session, &process), NO_ERROR);
}
