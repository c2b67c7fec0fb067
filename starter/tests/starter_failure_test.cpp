// QUBINST1 when files cannot be made or read, and the program-name rule.
#include <filesystem>

#include "starter/tests/starter_fixture.h"

namespace fs = std::filesystem;

TEST_F(StarterTest, ListFileThatCannotBeCreatedEndsWithMinusOne) {
  std::string temp = MakeDir("TEMP");
  MakeDir("TEMP/qubinst.tmp");
  ChildResult run = Start({"TMP=C:\\TEMP"});
  EXPECT_EQ(run.status, 255);  // -1
  EXPECT_EQ(run.out, kWelcome + UsingText("C:\\TEMP\\", Host(disk1_) + "\\"));
  EXPECT_FALSE(fs::exists(temp + "/_install.exe"));
  EXPECT_FALSE(fs::exists(temp + "/istarter.cmd"));
}

TEST_F(StarterTest, MissingArchiveStillWritesTheFilesAndStartsTheSession) {
  std::string temp = MakeDir("TEMP");
  std::string starter = CopyOfDisk1("noarchive", {"qubsetup.inf"});
  fs::copy_file(STAND_IN_PATH, temp + "/_install.exe");  // left from an earlier run
  ChildResult run = Start({"TMP=C:\\TEMP"}, "", starter);
  std::string source = "C:\\noarchive\\";
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kWelcome + UsingText("C:\\TEMP\\", source));
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"),
            "C:\\TEMP\\\r\n" + source + "\r\nistarter.cmd\r\n");
  EXPECT_EQ(WaitForRecord(), temp + "\nqubinst\nC:\\TEMP\\qubinst.tmp\n");
}

TEST_F(StarterTest, DamagedArchiveEndsWithStatusEightAndNoSession) {
  std::string temp = MakeDir("TEMP");
  std::string starter = CopyOfDisk1("damaged", {"qubsetup.inf", "qub_inst.ar_"});
  std::string archive = dir_ + "/damaged/qub_inst.ar_";
  fs::resize_file(archive, fs::file_size(archive) - 1);  // no end marker
  // The process ends inside the library with the list file still open.
  ChildResult run = Start({"TMP=C:\\TEMP"}, "", starter);
  std::string source = "C:\\damaged\\";
  EXPECT_EQ(run.status, 8);
  EXPECT_EQ(run.err, "\nHeader sum error\n");
  EXPECT_EQ(run.out, kWelcome + UsingText("C:\\TEMP\\", source) + kMembersShown);
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"),
            "C:\\TEMP\\\r\n" + source + "\r\n" + kMemberLines);
  EXPECT_FALSE(fs::exists(temp + "/istarter.cmd"));
}

TEST_F(StarterTest, CommandFileThatCannotBeCreatedStillEndsWithZero) {
  std::string temp = MakeDir("TEMP");
  MakeDir("TEMP/istarter.cmd");
  ChildResult run = Start({"TMP=C:\\TEMP"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"),
            "C:\\TEMP\\\r\n" + Host(disk1_) + "\\\r\n" + kMemberLines + "istarter.cmd\r\n");
}

// The program name as started, padded with separators to a length; ".exe"
// is added unless ".exe" or ".EXE" occurs in it, and the name must then fit
// 199 characters.
struct ProgramNameCase {
  const char* label;
  std::string file;    // name of the program file
  std::string prefix;  // before the padding
  size_t length;
  bool fits;
};

class StarterProgramNameTest : public StarterTest,
                               public ::testing::WithParamInterface<ProgramNameCase> {};

TEST_P(StarterProgramNameTest, LongestNameThatFits) {
  const ProgramNameCase& c = GetParam();
  std::string dir = MakeDir("prog");
  fs::copy_file(disk1_ + "/QUBINST1", dir + "/" + c.file);
  std::string argv0 = c.prefix + std::string(c.length - c.prefix.size() - c.file.size(), '/') +
                      c.file;
  ChildResult run = Start({}, "", dir + "/" + c.file, argv0);
  if (c.fits)
    EXPECT_EQ(run.out, kWelcome + std::string(kTempPrompt));
  else
    EXPECT_EQ(run.out, "the program name is too long\nerror 1\n" + std::string(kWelcome) +
                           kTempPrompt);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StarterProgramNameTest,
    ::testing::Values(ProgramNameCase{"Plain195", "QUBINST1", "", 195, true},
                      ProgramNameCase{"Plain196", "QUBINST1", "", 196, false},
                      ProgramNameCase{"Exe199", "QUBINST1.exe", "", 199, true},
                      ProgramNameCase{"Exe200", "QUBINST1.exe", "", 200, false},
                      ProgramNameCase{"CapitalExeInDirectory199", "QUBINST1", "/x.EXE", 199, true},
                      ProgramNameCase{"MixedCaseExe195", "QUBINST1.Exe", "", 195, true},
                      ProgramNameCase{"MixedCaseExe199", "QUBINST1.Exe", "", 199, false}),
    [](const ::testing::TestParamInfo<ProgramNameCase>& info) { return info.param.label; });

TEST_F(StarterTest, UnknownProgramNameReportsErrorOne) {
  ChildResult run = Start({}, "", "", "NOTME");
  EXPECT_EQ(run.out.substr(0, 8), "error 1\n") << run.out;
}

TEST_F(StarterTest, ModulePathLongerThan299CharactersIsAskedFor) {
  std::string deep = std::string(200, 'm') + "/" + std::string(100, 'n');
  std::string starter = CopyOfDisk1(deep, {"qubsetup.inf", "qub_inst.ar_"});
  MakeDir("TEMP");
  std::string source = Host(disk1_) + "\\";
  ChildResult run = Start({"TMP=C:\\TEMP"}, source + "\n", starter, "QUBINST1");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "error 2\n" + std::string(kWelcome) + kSourceQuestion +
                         UsingText("C:\\TEMP\\", source) + kMembersShown);
  WaitForRecord();
}
