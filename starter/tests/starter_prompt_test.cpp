// The two questions of QUBINST1: the temporary and the source directory,
// typed answers, refused answers and the end of input.
#include <filesystem>

#include "starter/tests/starter_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// Followed by the directory with its trailing separator, a line end and, for a refused name, the
// reason.
const char* const kProblem = "\nproblems with directory ";
const char* const kTryAgain = "please try again\n";

// dir is the answer as the starter completed it, with the separator at its end.
std::string wrong_source(const std::string& dir) {
  return "The directory " + dir +
         "\nseems not to be the directory where the\n"
         "QUB 1.3 installation files reside in!\nPlease try again\n";
}

}  // namespace

// The answer is typed without a trailing separator and shown with one: C:\TEMP becomes C:\TEMP\.
TEST_F(StarterTest, AsksForTheTemporaryDirectoryWhenNoneIsSet) {
  std::string temp = MakeDir("TEMP");
  ChildResult run = Start({}, "C:\\TEMP\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kWelcome + std::string(kTempPrompt) +
                         UsingText("C:\\TEMP\\", Host(disk1_) + "\\") + kMembersShown);
  EXPECT_TRUE(fs::exists(temp + "/qubinst.tmp"));
  WaitForRecord();
}

// A directory from the environment that fails the probe is reported and then replaced by a typed
// one; it does not end the run. The answer already ends in a separator, and no second one is
// added.
TEST_F(StarterTest, FailedProbeOfTheEnvironmentsDirectoryLeadsToThePrompt) {
  MakeDir("TEMP");
  ChildResult run = Start({"TMP=C:\\MISSING"}, "C:\\TEMP\\\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kWelcome + std::string(kProblem) + "C:\\MISSING\\\n" + kTryAgain +
                         kTempPrompt + UsingText("C:\\TEMP\\", Host(disk1_) + "\\") +
                         kMembersShown);
  WaitForRecord();
}

TEST_F(StarterTest, AnswerIsCutAtTheFirstBlankAndTheRestOfTheLineDiscarded) {
  std::string temp = MakeDir("TEMP");
  // The copy has no qubsetup.inf beside it, which is what makes the starter ask for the source.
  std::string starter = CopyOfDisk1("alone", {});
  std::string source = Host(disk1_);
  // If the rest of the first line were kept, "and" would be taken as the answer to the source
  // question. The second line shows the same cut for the source directory.
  ChildResult run = Start({}, "C:\\TEMP and more\n" + source + " x y\n", starter);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kWelcome + std::string(kTempPrompt) + kSourceQuestion +
                         UsingText("C:\\TEMP\\", source + "\\") + kMembersShown);
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"),
            "C:\\TEMP\\\r\n" + source + "\\\r\n" + kMemberLines + "istarter.cmd\r\n");
  WaitForRecord();
}

TEST_F(StarterTest, WrongTypedSourceIsNamedAndTheQuestionRepeats) {
  MakeDir("TEMP");
  // The archive is present but qubsetup.inf is not, so it is the latter that decides whether a
  // directory counts as the source.
  std::string starter = CopyOfDisk1("alone", {"qub_inst.ar_"});
  std::string source = Host(disk1_) + "\\";
  ChildResult run = Start({"TMP=C:\\TEMP"}, "C:\\NOWHERE\n" + source + "\n", starter);
  ASSERT_EQ(run.status, 0) << run.err;
  // The wrong answer is named with the separator added, C:\NOWHERE\, before the question comes
  // again.
  EXPECT_EQ(run.out, kWelcome + std::string(kSourceQuestion) + wrong_source("C:\\NOWHERE\\") +
                         kSourceQuestion + UsingText("C:\\TEMP\\", source) + kMembersShown);
  WaitForRecord();
}

TEST_F(StarterTest, AnyEntryNamedQubsetupInfCountsAsPresent) {
  MakeDir("TEMP");
  std::string starter = CopyOfDisk1("alone", {"qub_inst.ar_"});
  // A directory of that name is enough: the starter looks for an entry and does not need to read
  // it here.
  MakeDir("alone/qubsetup.inf");
  ChildResult run = Start({"TMP=C:\\TEMP"}, "", starter);
  ASSERT_EQ(run.status, 0) << run.err;
  // Without the question, the starter's own directory must have been accepted; the next check
  // confirms which one it was.
  EXPECT_EQ(run.out.find(kSourceQuestion), std::string::npos);
  EXPECT_NE(run.out.find("Installing from C:\\alone\\\n"), std::string::npos);
  WaitForRecord();
}

// End of input while a directory is asked for ends the starter.
struct EndOfInputCase {
  const char* name;
  std::vector<std::string> env;
  std::string input;
  // Runs a copy without qubsetup.inf, so that with TMP set the end of input is met at the source
  // question.
  bool own_directory_lacks_setup;
};

class StarterEndOfInputTest : public StarterTest,
                              public ::testing::WithParamInterface<EndOfInputCase> {};

TEST_P(StarterEndOfInputTest, EndsWithAMessageAndStatusOne) {
  MakeDir("TEMP");
  // The empty string makes Start use disk 1, where the source question never comes.
  std::string starter = GetParam().own_directory_lacks_setup ? CopyOfDisk1("alone", {}) : "";
  ChildResult run = Start(GetParam().env, GetParam().input, starter);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "\nend of input: no directory given\n");
  // Both questions come before the list file is opened, so an early end leaves none behind.
  EXPECT_FALSE(fs::exists(dir_ + "/TEMP/qubinst.tmp"));
}

// OnlyBlankLines shows that lines of blanks are skipped and not taken as an empty answer.
// AfterAFailedProbe and AfterAWrongSource each give one answer that is refused, so the repeated
// question is the one that meets the end of input.
INSTANTIATE_TEST_SUITE_P(
    Prompts, StarterEndOfInputTest,
    ::testing::Values(EndOfInputCase{"NothingTyped", {}, "", false},
                      EndOfInputCase{"OnlyBlankLines", {}, "\n  \n\t\n", false},
                      EndOfInputCase{"AfterAFailedProbe", {}, "C:\\MISSING\n", false},
                      EndOfInputCase{"AtTheSourceQuestion", {"TMP=C:\\TEMP"}, "", true},
                      EndOfInputCase{"AfterAWrongSource", {"TMP=C:\\TEMP"}, "C:\\NOWHERE\n", true}),
    CaseName());

// Directories that do not fit the starter's buffers or cannot be written
// into the command file are refused; the next answer is taken.
TEST_F(StarterTest, TypedAnswerOfMoreThan298CharactersIsRefused) {
  MakeDir("TEMP");
  std::string starter = CopyOfDisk1("alone", {});
  // One character more than the longest answer that is taken.
  std::string too_long(299, 'x');
  ChildResult run = Start({"TMP=C:\\TEMP"}, too_long + "\n" + Host(disk1_) + "\n", starter);
  ASSERT_EQ(run.status, 0) << run.err;
  // The refusal comes without the wrong_source text, so the long name is never tried as a
  // directory.
  EXPECT_EQ(run.out, kWelcome + std::string(kSourceQuestion) +
                         "\nthe name you entered is longer than 298 characters\n" + kTryAgain +
                         kSourceQuestion + UsingText("C:\\TEMP\\", Host(disk1_) + "\\") +
                         kMembersShown);
  WaitForRecord();
}

// A typed answer that holds a control character is refused at either
// question and the question comes again; a NUL byte does not end the
// answer early (one that began with it would have named the root).
struct ControlAnswerCase {
  const char* name;
  std::string answer;
};

class StarterControlAnswerTest : public StarterTest,
                                 public ::testing::WithParamInterface<ControlAnswerCase> {};

// Runs the same answer twice, first at the temporary-directory prompt and then at the source
// question; each time a good answer follows on the next line.
TEST_P(StarterControlAnswerTest, IsRefusedAndAskedAgain) {
  const std::string refusal =
      "\nthe name you entered must not contain control characters\n" + std::string(kTryAgain);
  const std::string typed = GetParam().answer + "\n";
  // mkdtemp makes the suite directory accessible to its owner only. The permissions added below
  // let the other user reach it and write into the test's directories.
  std::string temp = MakeDir("TEMP");

  // As a user that cannot write to the root directory, so that a starter
  // which took the answer for "\\" cannot unpack there.
  for (const std::string& dir : {root_, dir_, temp})
    fs::permissions(dir, fs::perms::all, fs::perm_options::add);
  // Declared outside the block so that the result outlives the change of user; the checks and the
  // second run come after that change has ended.
  ChildResult at_temp;
  {
    const ScopedUnprivilegedUser user;
    // GTEST_SKIP returns from the test, so where the user cannot be changed the source question is
    // not tested either.
    if (!user.Bound()) GTEST_SKIP() << user.Reason();
    at_temp = Start({}, typed + "C:\\TEMP\n");
  }
  ASSERT_EQ(at_temp.status, 0) << at_temp.err;
  EXPECT_EQ(at_temp.out, kWelcome + std::string(kTempPrompt) + refusal + kTempPrompt +
                             UsingText("C:\\TEMP\\", Host(disk1_) + "\\") + kMembersShown);
  // The installer's working directory shows that C:\TEMP was used and not the root.
  EXPECT_EQ(WaitForRecord(), temp + "\nqubinst\nC:\\TEMP\\qubinst.tmp\n");

  // A record left from the first run would end the second wait at once, before the second
  // installer has written its own.
  fs::remove(dir_ + "/record");
  std::string starter = CopyOfDisk1("alone", {});
  ChildResult at_source = Start({"TMP=C:\\TEMP"}, typed + Host(disk1_) + "\n", starter);
  ASSERT_EQ(at_source.status, 0) << at_source.err;
  EXPECT_EQ(at_source.out, kWelcome + std::string(kSourceQuestion) + refusal + kSourceQuestion +
                               UsingText("C:\\TEMP\\", Host(disk1_) + "\\") + kMembersShown);
  WaitForRecord();
}

// The lengths are given because a string made from a plain literal would stop at the NUL. Both are
// 8: one NUL and the seven characters of C:\TEMP, with the NUL first or inside.
INSTANTIATE_TEST_SUITE_P(
    Answers, StarterControlAnswerTest,
    ::testing::Values(ControlAnswerCase{"NulAlone", std::string(1, '\0')},
                      ControlAnswerCase{"NulFirst", std::string("\0C:\\TEMP", 8)},
                      ControlAnswerCase{"NulInside", std::string("C:\\TE\0MP", 8)},
                      ControlAnswerCase{"Escape", "C:\\\x1b[2JTEMP"},
                      ControlAnswerCase{"Delete", "C:\\TEMP\x7f"}),
    CaseName());

TEST_F(StarterTest, AnswerOf298CharactersIsTaken) {
  MakeDir("TEMP");
  std::string starter = CopyOfDisk1("alone", {});
  // "C:\" and 295 characters make exactly 298.
  std::string longest = "C:\\" + std::string(295, 'x');
  ChildResult run = Start({"TMP=C:\\TEMP"}, longest + "\n" + Host(disk1_) + "\n", starter);
  ASSERT_EQ(run.status, 0) << run.err;
  // The name passes the length check and is then refused as a wrong source, which proves that it
  // was taken whole. It cannot exist, since 295 characters are too many for one file name.
  EXPECT_NE(run.out.find(wrong_source(longest + "\\")), std::string::npos) << run.out;
  WaitForRecord();
}

struct RefusedTempCase {
  const char* name;
  // Given without "C:\" and without a trailing separator.
  std::string value;  // relative to C:, the test directory
  std::string problem;
};

class StarterRefusedTempTest : public StarterTest,
                               public ::testing::WithParamInterface<RefusedTempCase> {};

// The same name must be refused with the same text whether it comes from TMP or is typed, and the
// prompt that follows must accept C:\TEMP.
TEST_P(StarterRefusedTempTest, FromTheEnvironmentAndTyped) {
  const RefusedTempCase& c = GetParam();
  std::string relative = c.value;
  for (char& ch : relative)
    if (ch == '\\') ch = '/';
  // The directory really exists, so the refusal can only come from its name and not from a failed
  // probe.
  MakeDir(relative);
  MakeDir("TEMP");
  std::string value = "C:\\" + c.value;
  // The starter completes the name before it checks it, hence the separator after value.
  std::string refusal = kProblem + value + "\\\n" + c.problem + "\n" + kTryAgain;
  std::string accepted = UsingText("C:\\TEMP\\", Host(disk1_) + "\\") + kMembersShown;

  ChildResult from_env = Start({"TMP=" + value}, "C:\\TEMP\n");
  ASSERT_EQ(from_env.status, 0) << from_env.err;
  EXPECT_EQ(from_env.out, kWelcome + refusal + kTempPrompt + accepted);
  WaitForRecord();

  // A typed answer ends at the first blank or line end, so these names would arrive cut short and
  // test something else.
  if (c.value.find_first_of(" \t\n") != std::string::npos) return;  // cannot be typed
  // Removed so that the last wait is for the installer of the second run.
  fs::remove(dir_ + "/record");
  ChildResult typed = Start({}, value + "\nC:\\TEMP\n");
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.out, kWelcome + std::string(kTempPrompt) + refusal + kTempPrompt + accepted);
  WaitForRecord();
}

const std::string kLongDir = std::string(200, 'a') + "\\";  // "C:\" + this: 204

// Over245 is 204 + 41 = 245 characters as given and 246 with the separator the starter adds, so it
// is just too long.
INSTANTIATE_TEST_SUITE_P(
    Refused, StarterRefusedTempTest,
    ::testing::Values(RefusedTempCase{"Over245", kLongDir + std::string(41, 'b'),
                                      "the name is longer than 245 characters"},
                      RefusedTempCase{"Blank", "MY TEMP",
                                      "the name must not contain blanks or control characters"},
                      RefusedTempCase{"LineEnd", "MY\nTEMP",
                                      "the name must not contain blanks or control characters"},
                      RefusedTempCase{"Colon", "MY:TEMP",
                                      "the name must not contain a colon other than the drive's"}),
    CaseName());

// The counterpart of the Over245 case, at the limit itself.
TEST_F(StarterTest, TemporaryDirectoryOf245CharactersIsTaken) {
  std::string relative = std::string(200, 'a') + "/" + std::string(40, 'b');
  std::string temp = MakeDir(relative);
  // 3 + 200 + 1 + 40 + 1 = 245, with the trailing separator counted. Two names are used because a
  // single one of 240 would leave the nested form untested.
  std::string value = "C:\\" + std::string(200, 'a') + "\\" + std::string(40, 'b') + "\\";
  ASSERT_EQ(value.size(), 245u);
  ChildResult run = Start({"TMP=" + value});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kWelcome + UsingText(value, Host(disk1_) + "\\") + kMembersShown);
  EXPECT_EQ(WaitForRecord(), temp + "\nqubinst\n" + value + "qubinst.tmp\n");
}
