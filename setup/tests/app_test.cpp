// The installer's application object, run in this process: the command
// line and the list file (which source directory the wizard gets, seen in
// the error notice when no setup description lies there), the two exits,
// the user events, QueryExit and Delay.
#include "setup/app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "setup/dialogs/simpledlg.h"
#include "setup/tests/installer_scene.h"
#include "tests/support/case_name.h"

namespace {

using AppTest = InstallerScene;

// True when a quit has been requested: a dialog then runs no loop (the
// scripted user would count one, fail the test and quit).
bool QuitPending(const ScriptedUser& user) {
  const size_t loops = user.seen.size();
  UserExitDialog probe(nullptr);
  return probe.Execute() == 0 && user.seen.size() == loops;
}

struct SilentCase {
  const char* name;
  std::vector<std::string> arguments;
  bool listFile;     // whether the list file exists
  std::string list;  // its bytes
};

const std::string kNul(1, '\0');

const SilentCase kSilentCases[] = {
    {"NoArgument", {}, true, "C:\\TEMP\\\r\nA:\\\r\n"},
    {"OneArgument", {"qubinst"}, true, "C:\\TEMP\\\r\nA:\\\r\n"},
    {"ThreeArguments", {"qubinst", kListFile, "x"}, true, "C:\\TEMP\\\r\nA:\\\r\n"},
    {"UpperCaseWord", {"QUBINST", kListFile}, true, "C:\\TEMP\\\r\nA:\\\r\n"},
    {"WordWithTrailingBlank", {"qubinst ", kListFile}, true, "C:\\TEMP\\\r\nA:\\\r\n"},
    {"WordWithoutItsLastLetter", {"qubins", kListFile}, true, "C:\\TEMP\\\r\nA:\\\r\n"},
    {"ListFileMissing", {"qubinst", kListFile}, false, ""},
    {"ListFileEmpty", {"qubinst", kListFile}, true, ""},
    {"OneLineOnly", {"qubinst", kListFile}, true, "C:\\TEMP\\\r\n"},
    {"OneLineWithoutLineEnd", {"qubinst", kListFile}, true, "C:\\TEMP\\"},
    {"SecondLineReadEmpty", {"qubinst", kListFile}, true, "C:\\TEMP\\\r\n" + kNul + "A:\\\r\n"},
};

class SilentStart : public InstallerScene, public testing::WithParamInterface<SilentCase> {};

// Main returns without a window, a dialog or a box.
TEST_P(SilentStart, MainReturnsShowingNothing) {
  if (GetParam().listFile) WriteOnC(kListFile, GetParam().list);
  RunMain(GetParam().arguments);
  EXPECT_TRUE(user.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(App, SilentStart, testing::ValuesIn(kSilentCases), CaseName());

struct SourceCase {
  const char* name;
  std::string list;
  std::string description;  // the setup description looked for
};

const SourceCase kSourceCases[] = {
    {"DriveRoot", "C:\\TEMP\\\r\nA:\\\r\n_install.exe\r\nistarter.cmd\r\n", "A:\\qubsetup.inf"},
    {"LineFeedsOnly", "C:\\TEMP\\\nA:\\SRC\\\n", "A:\\SRC\\qubsetup.inf"},
    {"SecondLineWithoutLineEnd", "C:\\TEMP\\\r\nA:\\SRC\\", "A:\\SRC\\qubsetup.inf"},
    {"TrailingBlanksKept", "C:\\TEMP\\\r\nA:\\SRC\\  \r\n", "A:\\SRC\\  qubsetup.inf"},
    {"OnlyTheLineFeedRemoved", "C:\\TEMP\\\r\nA:\\SRC\\\r\r\n", "A:\\SRC\\\rqubsetup.inf"},
    // 259 characters are read at a time: the rest of a longer first line
    // is the source directory.
    {"LongFirstLineSplit", std::string(259, 'T') + "A:\\\r\nC:\\SRC\\\r\n", "A:\\qubsetup.inf"},
    {"LongSecondLineCut", "C:\\TEMP\\\r\nA:\\" + std::string(300, 'D') + "\r\n",
     "A:\\" + std::string(256, 'D') + "qubsetup.inf"},
    // Only a line end: an empty source directory, the plain name.
    {"SecondLineOnlyALineEnd", "C:\\TEMP\\\r\n\r\nistarter.cmd\r\n", "qubsetup.inf"},
};

class SourceDirectory : public InstallerScene, public testing::WithParamInterface<SourceCase> {};

// No setup description lies there: the error notice names the path that
// was looked for, nothing else is shown, and Main returns.
TEST_P(SourceDirectory, IsLineTwoAsReadWithoutItsLineFeed) {
  WriteOnC(kListFile, GetParam().list);
  user.Then(step::ErrorNotice(GetParam().description));
  RunInstaller();
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(App, SourceDirectory, testing::ValuesIn(kSourceCases), CaseName());

// An empty source directory: the setup description is found in the current
// directory, and the wizard starts.
TEST_F(AppTest, EmptySourceDirectoryReadsTheSetupDescriptionOfTheCurrentDirectory) {
  const std::filesystem::path previous = std::filesystem::current_path();
  WriteOnC("C:\\HERE\\qubsetup.inf", "QUBMAIN.AR_=1000\r\n");
  std::filesystem::current_path(OnC("C:\\HERE"));
  WriteOnC(kListFile, "C:\\TEMP\\\r\n\r\n");
  user.Then(step::CloseBySystemMenu(DIA_WELCOME)).Then(step::CancelledNotice());
  RunInstaller();
  std::filesystem::current_path(previous);
  EXPECT_TRUE(user.Done());
}

TEST_F(AppTest, CancelExitShowsItsNoticeOverTheMainWindowThenQuits) {
  InstallAppWindow window(nullptr, 0x540);
  app.mainWindow = &window;
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.ResourceId(), DIA_USEREXIT);
    EXPECT_EQ(view.GetWindow().GETPARENT(), &window);
    EXPECT_EQ(view.Title(), "QUB V1.3 installation");
    view.PressEnter();
  });
  app.UserExit();
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(QuitPending(user));
}

TEST_F(AppTest, ErrorExitShowsTheDescriptionThenQuits) {
  InstallAppWindow window(nullptr, 0x540);
  app.mainWindow = &window;
  user.Then(step::ErrorNotice("C:\\SRC\\qubsetup.inf"));
  app.ErrorExit("C:\\SRC\\qubsetup.inf");
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(QuitPending(user));
}

TEST_F(AppTest, ExitsWithoutAMainWindowShowNothingAndStillQuit) {
  app.UserExit();
  EXPECT_TRUE(QuitPending(user));
  RestartSession();
  app.ErrorExit(kNoDialogErrorText);
  EXPECT_TRUE(QuitPending(user));
  EXPECT_TRUE(user.seen.empty());
}

TEST_F(AppTest, QueryExitClosesTheMainWindowWithoutANotice) {
  InstallAppWindow window(nullptr, 0x540);
  window.SHOW();
  app.mainWindow = &window;
  EXPECT_TRUE(app.QueryExit());
  EXPECT_FALSE(window.ISVISIBLE());
  EXPECT_TRUE(QuitPending(user));
  EXPECT_TRUE(user.seen.empty());
}

TEST_F(AppTest, UserEventsShowAndHideTheCopyPictureAndIgnoreOtherCodes) {
  InstallAppWindow window(nullptr, 0x540);
  app.mainWindow = &window;
  // Codes that do nothing: no wizard, no copy, no picture.
  for (unsigned long event : {0ul, 7ul, 258ul}) app.UserEvent(event, nullptr);
  app.UserEvent(kEventCopy, nullptr);
  EXPECT_EQ(window.copyBitmap, nullptr);
  for (InstallEvent event : {kEventFirstPicture, kEventSecondPicture, kEventThirdPicture}) {
    app.UserEvent(event, nullptr);
    ASSERT_NE(window.copyBitmap, nullptr) << event;
  }
  app.UserEvent(kEventHidePicture, nullptr);
  EXPECT_EQ(window.copyBitmap, nullptr);
  EXPECT_TRUE(user.seen.empty());
}

TEST_F(AppTest, EventOneWithoutAMainWindowDoesNothing) {
  app.UserEvent(kEventInstall, nullptr);
  EXPECT_TRUE(user.seen.empty());
}

// Delay of 0 or less makes one pass, which dispatches what is pending.
TEST_F(AppTest, DelayOfZeroOrLessDispatchesOnceAndReturns) {
  for (int seconds : {0, -5}) {
    InstallAppWindow window(nullptr, 0x540);
    app.mainWindow = &window;
    app.POSTUSEREVENT(kEventFirstPicture, nullptr);
    app.Delay(seconds);
    EXPECT_NE(window.copyBitmap, nullptr) << seconds;
    app.mainWindow = nullptr;
  }
}

// Delay ends as soon as the whole-second clock has moved on by its
// seconds, however little time that takes: a moment for Delay(1) that
// starts just before a second ends.
struct DelayCase {
  const char* name;
  unsigned long intoSecond;  // milliseconds of the second in which it starts
  int seconds;
};

class DelayTest : public InstallerScene, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, EndsWhenTheSecondsCountHasMovedOn) {
  constexpr time_t kSecond = 1500000000;
  UseTestClock(kSecond);
  AdvanceTestClock(GetParam().intoSecond);
  app.Delay(GetParam().seconds);
  const int64_t due = (kSecond + GetParam().seconds) * 1000;
  EXPECT_GE(TestClockMilliseconds(), due);
  EXPECT_LT(TestClockMilliseconds(), due + 10);
}

INSTANTIATE_TEST_SUITE_P(App, DelayTest,
                         testing::Values(DelayCase{"OneFromTheStartOfASecond", 0, 1},
                                         DelayCase{"OneFromTheEndOfASecond", 999, 1},
                                         DelayCase{"TwoFromTheMiddleOfASecond", 500, 2}),
                         CaseName());

}  // namespace
