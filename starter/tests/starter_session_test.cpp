// QUBINST1 run from a distribution: console text, list file, command file
// and the installer's session.
#include <filesystem>

#include "starter/tests/starter_fixture.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;

// Follows one whole run, from the console text through both files to the installer's arguments.
// The temporary directory is given in Linux form here, so the starter keeps its slashes and adds
// just a backslash at the end.
TEST_F(StarterTest, InstallsFromItsOwnDirectoryAndStartsTheInstaller) {
  std::string temp = MakeDir("TEMP");
  ChildResult run = Start({"TMP=" + temp});
  std::string temp_dir = temp + "\\";
  std::string source = Host(disk1_) + "\\";

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kWelcome + UsingText(temp_dir, source) + kMembersShown);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"),
            temp_dir + "\r\n" + source + "\r\n" + kMemberLines + "istarter.cmd\r\n");
  // The path has no drive letter, so no drive line comes first. The cd line drops the trailing
  // separator, while the installer's argument keeps it.
  EXPECT_EQ(ReadFile(temp + "/istarter.cmd"),
            "cd " + temp + "\r\n_install.exe qubinst " + temp_dir + "qubinst.tmp\r\n");
  // The record shows the working directory set by the cd line and then the two arguments from the
  // command file.
  EXPECT_EQ(WaitForRecord(), temp + "\nqubinst\n" + temp_dir + "qubinst.tmp\n");

  // The probe is gone; the member in a missing directory was passed over.
  EXPECT_FALSE(fs::exists(temp + "/qub.tmp"));
  EXPECT_FALSE(fs::exists(temp + "/SUB"));
  // Comparing with the source file checks that the large compressed member unpacks to the same
  // bytes.
  EXPECT_EQ(ReadFile(temp + "/BIG.TXT"), ReadFile(root_ + "/src/big.txt"));
}

// The environment variables in their order; each names its own directory.
struct EnvOrderCase {
  // Set in this order in the child's environment, which differs from the order in which the
  // starter looks them up.
  std::vector<std::string> names;
  std::string chosen;
};

class StarterEnvOrderTest : public StarterTest,
                            public ::testing::WithParamInterface<EnvOrderCase> {};

TEST_P(StarterEnvOrderTest, TakesTheFirstVariableThatIsSet) {
  std::vector<std::string> env;
  // Each variable gets a directory of its own, so the one in the console text tells which variable
  // was used.
  for (const std::string& name : GetParam().names)
    env.push_back(name + "=" + MakeDir("dir_" + name));
  ChildResult run = Start(env);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string chosen = dir_ + "/dir_" + GetParam().chosen;
  EXPECT_NE(run.out.find("Using temporary directory: " + chosen + "\\\n"), std::string::npos)
      << run.out;
  EXPECT_TRUE(fs::exists(chosen + "/qubinst.tmp"));
  WaitForRecord();
}

// Each case leaves out the variable chosen in the one before, which fixes the order as temp, tmp,
// TEMP, TMP. In the second and third case the chosen one is set last, so the position in the
// environment does not decide.
INSTANTIATE_TEST_SUITE_P(Order, StarterEnvOrderTest,
                         ::testing::Values(EnvOrderCase{{"temp", "tmp", "TEMP", "TMP"}, "temp"},
                                           EnvOrderCase{{"TMP", "TEMP", "tmp"}, "tmp"},
                                           EnvOrderCase{{"TMP", "TEMP"}, "TEMP"},
                                           EnvOrderCase{{"TMP"}, "TMP"}),
                         [](const ::testing::TestParamInfo<EnvOrderCase>& info) {
                           // The chosen name differs in each case and so serves as the test's
                           // name.
                           return info.param.chosen;
                         });

// The command file for temporary directories of every form, and the
// directory in which the installer then runs.
struct CommandFileCase {
  const char* name;
  // Here "@" stands for the test directory in host form and "%" for its Linux form, as OS2_DRIVE_D
  // needs it.
  std::vector<std::string> env;  // "C:" is the test directory
  std::string input;             // typed at the temporary-directory prompt
  // Empty means the test directory itself, which SetUp has already made.
  std::string make_dir;          // below the test directory
  std::string command_file;      // "@" stands for the test directory in host form
  std::string installer_dir;     // below the test directory
};

class StarterCommandFileTest : public StarterTest,
                               public ::testing::WithParamInterface<CommandFileCase> {};

TEST_P(StarterCommandFileTest, WritesTheLinesAndRunsTheInstallerThere) {
  const CommandFileCase& c = GetParam();
  std::vector<std::string> env;
  // Taken by value, because the placeholders are replaced in the copy. One "@" and one "%" are
  // replaced in each string.
  for (std::string e : c.env) {
    size_t at = e.find('@');
    if (at != std::string::npos) e.replace(at, 1, Host(dir_));
    at = e.find('%');
    if (at != std::string::npos) e.replace(at, 1, dir_);
    env.push_back(e);
  }
  MakeDir(c.make_dir);
  ChildResult run = Start(env, c.input);
  ASSERT_EQ(run.status, 0) << run.out << run.err;

  std::string expected = c.command_file;
  // Rooted has two "@", so this repeats until none is left. It ends only while the test
  // directory's name holds no "@" itself.
  for (size_t at; (at = expected.find('@')) != std::string::npos;)
    expected.replace(at, 1, Host(dir_));
  std::string linux_dir = dir_ + "/" + c.make_dir;
  EXPECT_EQ(ReadFile(linux_dir + "/istarter.cmd"), expected);

  std::string record = WaitForRecord();
  // Compared as text with the recorded directory, so no slash may be left at the end when
  // installer_dir is empty.
  std::string installer_dir = dir_ + (c.installer_dir.empty() ? "" : "/" + c.installer_dir);
  EXPECT_EQ(record.substr(0, record.find('\n')), installer_dir);
}

// A drive letter gives a drive line and a cd without the drive. Rooted has no drive and gets the
// cd line alone, and Empty gets neither. DriveRoot keeps "cd \", because dropping the separator
// there would leave no directory to change to.
INSTANTIATE_TEST_SUITE_P(
    Forms, StarterCommandFileTest,
    ::testing::Values(
        CommandFileCase{"DriveC",
                        {"temp=C:\\TEMP"},
                        "",
                        "TEMP",
                        "C:\r\ncd \\TEMP\r\n_install.exe qubinst C:\\TEMP\\qubinst.tmp\r\n",
                        "TEMP"},
        CommandFileCase{"DriveD",
                        {"OS2_DRIVE_D=%/d", "TEMP=D:\\INST\\TMP\\"},
                        "",
                        "d/INST/TMP",
                        "D:\r\ncd \\INST\\TMP\r\n"
                        "_install.exe qubinst D:\\INST\\TMP\\qubinst.tmp\r\n",
                        "d/INST/TMP"},
        CommandFileCase{"TypedD",
                        {"OS2_DRIVE_D=%/d"},
                        "D:\\INST\n",
                        "d/INST",
                        "D:\r\ncd \\INST\r\n_install.exe qubinst D:\\INST\\qubinst.tmp\r\n",
                        "d/INST"},
        CommandFileCase{"Rooted",
                        {"TMP=@\\TEMP\\"},
                        "",
                        "TEMP",
                        "cd @\\TEMP\r\n_install.exe qubinst @\\TEMP\\qubinst.tmp\r\n",
                        "TEMP"},
        CommandFileCase{"Empty", {"TMP="}, "", "", "_install.exe qubinst qubinst.tmp\r\n", ""},
        CommandFileCase{"DriveRoot",
                        {"TMP=C:\\"},
                        "",
                        "",
                        "C:\r\ncd \\\r\n_install.exe qubinst C:\\qubinst.tmp\r\n",
                        ""}),
    CaseName());

// A variable set to nothing still counts as set: no prompt comes, and no separator is added, since
// "\" would mean the root directory.
TEST_F(StarterTest, EmptyValueWorksInTheCurrentDirectory) {
  ChildResult run = Start({"temp="});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kWelcome + UsingText("", Host(disk1_) + "\\") + kMembersShown);
  // The list file starts with an empty line, which keeps the source directory in second place.
  EXPECT_EQ(ReadFile(dir_ + "/qubinst.tmp"),
            "\r\n" + Host(disk1_) + "\\" + "\r\n" + kMemberLines + "istarter.cmd\r\n");
  EXPECT_EQ(WaitForRecord(), dir_ + "\nqubinst\nqubinst.tmp\n");
}

// The probe writes a file named qub.tmp, so one left from before must neither make it fail nor
// remain afterwards.
TEST_F(StarterTest, ProbeReplacesAndDeletesAnExistingProbeFile) {
  std::string temp = MakeDir("TEMP");
  WriteFile(temp + "/qub.tmp", "left over\n");
  // The value already ends in a separator, and the console text below shows that it is not
  // doubled.
  ChildResult run = Start({"TMP=C:\\TEMP\\"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Using temporary directory: C:\\TEMP\\\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(temp + "/qub.tmp"));
  WaitForRecord();
}
