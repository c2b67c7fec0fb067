// The copy of the list file that the wizard leaves in the target directory:
// every line as it stands, then the copy's own name as a last line without
// a line end, also when the copy is the list file itself; nothing when the
// list file is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "setup/installwin.h"
#include "setup/tests/installer_scene.h"
#include "tests/support/case_name.h"

namespace {

class ListFileCopy : public InstallerScene {
 protected:
  ListFileCopy() : window(nullptr, 0x540) {
    UseListPath(kListFile);
    std::filesystem::create_directories(OnC("C:\\QUB13"));
  }
  ~ListFileCopy() override { window.listFilePath = nullptr; }

  // The list file's path as the command line gives it.
  void UseListPath(const std::string& path) {
    listPath = path;
    window.listFilePath = listPath.data();
  }

  std::string listPath;
  InstallAppWindow window;
};

struct CopyCase {
  const char* name;
  std::string list;  // the list file's bytes
  std::string copy;  // the copy's bytes
};

const std::string kLong(350, 'L');

// The starter writes CR LF line ends; the copy is written in text mode too.
const CopyCase kCopyCases[] = {
    {"LastLineEndsWithLineEnd", "C:\\TEMP\\\r\nC:\\SRC\\\r\n_install.exe\r\nistarter.cmd\r\n",
     "C:\\TEMP\\\r\nC:\\SRC\\\r\n_install.exe\r\nistarter.cmd\r\nqubinst.tmp"},
    {"LastLineWithoutLineEnd", "C:\\TEMP\\\r\nC:\\SRC\\\r\nistarter.cmd",
     "C:\\TEMP\\\r\nC:\\SRC\\\r\nistarter.cmd\r\nqubinst.tmp"},
    {"LineLongerThanTheBuffer", "C:\\TEMP\\\r\n" + kLong + "\r\nistarter.cmd\r\n",
     "C:\\TEMP\\\r\n" + kLong + "\r\nistarter.cmd\r\nqubinst.tmp"},
    {"LongLastLineWithoutLineEnd", "C:\\TEMP\\\r\n" + kLong,
     "C:\\TEMP\\\r\n" + kLong + "\r\nqubinst.tmp"},
    // The first piece of this line fills the buffer; its line end comes
    // alone in the next.
    {"LineFillingTheBufferExactly", std::string(299, 'F') + "\r\nistarter.cmd\r\n",
     std::string(299, 'F') + "\r\nistarter.cmd\r\nqubinst.tmp"},
    {"EmptyListFile", "", "qubinst.tmp"},
    {"LineFeedsOnly", "C:\\TEMP\\\nC:\\SRC\\\n", "C:\\TEMP\\\r\nC:\\SRC\\\r\nqubinst.tmp"},
};

class ListFileCopyCase : public ListFileCopy, public testing::WithParamInterface<CopyCase> {};

TEST_P(ListFileCopyCase, CopiesEveryLineAndAddsItsOwnName) {
  WriteOnC(kListFile, GetParam().list);
  window.CopyListFile();
  EXPECT_EQ(ReadFile(OnC("C:\\QUB13\\qubinst.tmp")), GetParam().copy);
  EXPECT_EQ(ReadFile(OnC(kListFile)), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(Wizard, ListFileCopyCase, testing::ValuesIn(kCopyCases), CaseName());

TEST_F(ListFileCopy, ReplacesAnOlderCopy) {
  WriteOnC(kListFile, "C:\\TEMP\\\r\nC:\\SRC\\\r\n");
  WriteOnC("C:\\QUB13\\qubinst.tmp", std::string(1000, 'o'));
  window.CopyListFile();
  EXPECT_EQ(ReadFile(OnC("C:\\QUB13\\qubinst.tmp")), "C:\\TEMP\\\r\nC:\\SRC\\\r\nqubinst.tmp");
}

TEST_F(ListFileCopy, IntoTheRootOfADrive) {
  WriteOnC(kListFile, "C:\\TEMP\\\r\nC:\\SRC\\\r\n");
  window.installPath = DirEntry(String("C:\\"), 0);
  window.CopyListFile();
  EXPECT_EQ(ReadFile(OnC("C:\\qubinst.tmp")), "C:\\TEMP\\\r\nC:\\SRC\\\r\nqubinst.tmp");
}

// A list file of up to 1 MB (as read, line ends of one byte) is copied; a
// longer one is not held in memory, and no copy is made.
TEST_F(ListFileCopy, ListFileOfMoreThanAMegabyteMakesNoCopy) {
  std::string megabyte;
  for (int i = 0; i < 1024; ++i) megabyte += std::string(1023, 'x') + "\r\n";
  for (const std::string& extra : {std::string(), std::string("y")}) {
    SCOPED_TRACE(extra.size());
    WriteOnC(kListFile, megabyte + extra);
    WriteOnC("C:\\QUB13\\qubinst.tmp", "older copy");
    window.CopyListFile();
    EXPECT_EQ(ReadFile(OnC("C:\\QUB13\\qubinst.tmp")),
              extra.empty() ? megabyte + "qubinst.tmp" : "older copy");
  }
}

TEST_F(ListFileCopy, MissingListFileMakesNoCopy) {
  window.CopyListFile();
  EXPECT_FALSE(std::filesystem::exists(OnC("C:\\QUB13\\qubinst.tmp")));
  EXPECT_TRUE(user.seen.empty());
}

TEST_F(ListFileCopy, TargetDirectoryThatCannotHoldTheCopyMakesNone) {
  WriteOnC(kListFile, "C:\\TEMP\\\r\nC:\\SRC\\\r\n");
  window.installPath = DirEntry(String("C:\\MISSING\\DIR"), 0);
  window.CopyListFile();
  EXPECT_FALSE(std::filesystem::exists(OnC("C:\\MISSING")));
  EXPECT_TRUE(user.seen.empty());
}

struct SameFileCase {
  const char* name;
  const char* listPath;    // the list file as the command line names it;
                           // null: its Linux path, without a drive
  const char* targetPath;  // the target directory
};

// However the two are spelled, the copy is the list file itself.
const SameFileCase kSameFileCases[] = {
    {"SameText", "C:\\TEMP\\qubinst.tmp", "C:\\TEMP\\"},
    {"OtherLetterCase", "C:\\TEMP\\qubinst.tmp", "c:\\temp"},
    {"ParentSteps", "C:\\TEMP\\qubinst.tmp", "C:\\SRC\\..\\TEMP"},
    {"ListFileWithoutDrive", nullptr, "C:\\TEMP"},
};

class ListFileIsTheCopy : public ListFileCopy, public testing::WithParamInterface<SameFileCase> {};

TEST_P(ListFileIsTheCopy, GainsItsOwnNameAndLosesNothing) {
  const std::string list =
      "C:\\TEMP\\\r\nC:\\SRC\\\r\n_install.exe\r\n" + kLong + "\r\nistarter.cmd";
  WriteOnC(kListFile, list);
  UseListPath(GetParam().listPath ? GetParam().listPath : HostForm(OnC(kListFile)));
  window.installPath = DirEntry(String(GetParam().targetPath), 0);
  window.CopyListFile();
  EXPECT_EQ(ReadFile(OnC(kListFile)), list + "\r\nqubinst.tmp");
}

INSTANTIATE_TEST_SUITE_P(Wizard, ListFileIsTheCopy, testing::ValuesIn(kSameFileCases), CaseName());

}  // namespace
