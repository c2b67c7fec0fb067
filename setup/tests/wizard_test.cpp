// The wizard run through the installer's Main: every way the user leaves
// it, with exactly one notice each; the error exits; a whole installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/gui.h"
#include "res.h"
#include "setup/app.h"
#include "setup/tests/installer_scene.h"
#include "setup/tests/nothrow_failure.h"
#include "tests/support/case_name.h"
#include "tools/archive_writer.h"

namespace {

using namespace step;

const char* const kSuccessText =
    "QUB V1.3 has been successfully installed on your system.\n\n"
    "During installation some files have been copied to a temporary directory. "
    "These files will be deleted the first time you execute QUB.";
const char* const kReadmeText =
    "Please read the file README.TXT. It contains last minute information.";

// The source directory holds the label of disk 1 and the setup
// description; drive C also holds an empty directory, one that is not
// empty, and one in which a directory stands where a part is to be copied.
class WizardScene : public InstallerScene {
 protected:
  WizardScene() {
    WriteListFile("C:\\SRC\\");
    WriteSetup("QUBMAIN.AR_=1000\r\n");
    std::filesystem::create_directories(OnC("C:\\EMPTY"));
    WriteOnC("C:\\FULL\\old.txt", "old");
    WriteOnC("C:\\BLOCKED\\QUBBIG.A01\\.keep", "");
  }
};

// From the welcome dialog to the components dialog, with a target
// directory that exists and is empty.
std::vector<ScriptedUser::Step> ToComponents() {
  return {Click(DIA_WELCOME, RSC_OKBUTTON), EnterPath("C:\\EMPTY")};
}

std::vector<ScriptedUser::Step> Then(std::vector<ScriptedUser::Step> first,
                                     const std::vector<ScriptedUser::Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

struct CancelRow {
  const char* name;
  std::function<std::vector<ScriptedUser::Step>()> script;  // ends with the one notice
  const char* setup = nullptr;                              // another setup description
  bool label = true;                                        // disk 1 is in the source directory
};

const CancelRow kCancelRows[] = {
    {"WelcomeExitConfirmed",
     [] {
       return std::vector<ScriptedUser::Step>{Click(DIA_WELCOME, RSC_CANCELBUTTON),
                                              ReallyExit(true), CancelledNotice()};
     }},
    {"WelcomeClosedBySystemMenu",
     [] {
       return std::vector<ScriptedUser::Step>{CloseBySystemMenu(DIA_WELCOME), CancelledNotice()};
     }},
    {"WelcomeExitAnsweredNoThenConfirmed",
     [] {
       return std::vector<ScriptedUser::Step>{Do(DIA_WELCOME,
                                                 [](ModalView& view) {
                                                   view.Click(RSC_CANCELBUTTON, 1);
                                                   view.Click(RSC_CANCELBUTTON, 1);
                                                 }),
                                              ReallyExit(false), ReallyExit(true),
                                              CancelledNotice()};
     }},
    {"TargetDirectoryExitConfirmed",
     [] {
       return std::vector<ScriptedUser::Step>{Click(DIA_WELCOME, RSC_OKBUTTON),
                                              Click(DIA_INSTALLPATH, RSC_CANCELBUTTON),
                                              ReallyExit(true), CancelledNotice()};
     }},
    {"TargetDirectoryClosedBySystemMenu",
     [] {
       return std::vector<ScriptedUser::Step>{
           Click(DIA_WELCOME, RSC_OKBUTTON), CloseBySystemMenu(DIA_INSTALLPATH), CancelledNotice()};
     }},
    {"TargetDirectoryNotEmptyExitSetup",
     [] {
       return std::vector<ScriptedUser::Step>{
           Click(DIA_WELCOME, RSC_OKBUTTON), EnterPath("C:\\FULL"),
           Click(DIA_DIRNOTEMPTY, RSC_CANCELBUTTON), CancelledNotice()};
     }},
    {"ComponentsExitConfirmed",
     [] {
       return Then(ToComponents(),
                   {Click(DIA_COMPONENTS, RSC_CANCELBUTTON), ReallyExit(true), CancelledNotice()});
     }},
    {"ComponentsClosedBySystemMenu",
     [] {
       return Then(ToComponents(), {CloseBySystemMenu(DIA_COMPONENTS), CancelledNotice()});
     }},
    // The target directory dialog opened from the components dialog:
    // leaving it returns to the components dialog, which is then left.
    {"ChangeCancelledReturnsToComponents",
     [] {
       return Then(ToComponents(),
                   {Do(DIA_COMPONENTS,
                       [](ModalView& view) {
                         view.Click(RSC_PUSHBUTTON, 1);
                         view.Click(RSC_CANCELBUTTON, 1);
                       }),
                    Click(DIA_INSTALLPATH, RSC_CANCELBUTTON), ReallyExit(true), CancelledNotice()});
     }},
    {"ChangeClosedBySystemMenuReturnsToComponents",
     [] {
       return Then(ToComponents(), {Do(DIA_COMPONENTS,
                                       [](ModalView& view) {
                                         view.Click(RSC_PUSHBUTTON, 1);
                                         view.CloseBySystemMenu();
                                       }),
                                    CloseBySystemMenu(DIA_INSTALLPATH), CancelledNotice()});
     }},
    {"CopyCancelConfirmed",
     [] {
       return Then(ToComponents(),
                   {Click(DIA_COMPONENTS, RSC_OKBUTTON), Click(DIA_COPYFILES, RSC_CANCELBUTTON),
                    ReallyExit(true), CancelledNotice()});
     }},
    {"InsertDiskExitConfirmed",
     [] {
       return Then(ToComponents(),
                   {Click(DIA_COMPONENTS, RSC_OKBUTTON), Wait(DIA_COPYFILES),
                    Click(DIA_INSERTDISK, RSC_CANCELBUTTON), ReallyExit(true), CancelledNotice()});
     },
     nullptr, false},
    // A part cannot be copied: a directory of its name is in the way.
    {"CopyFailed",
     [] {
       return std::vector<ScriptedUser::Step>{Click(DIA_WELCOME, RSC_OKBUTTON),
                                              EnterPath("C:\\BLOCKED"),
                                              Click(DIA_DIRNOTEMPTY, RSC_OKBUTTON),
                                              Click(DIA_COMPONENTS, RSC_OKBUTTON),
                                              Wait(DIA_COPYFILES),
                                              CancelledNotice()};
     },
     "+QUBBIG.A01=10\r\nQUBBIG.AR_=10\r\n"},
};

class CancelTable : public WizardScene, public testing::WithParamInterface<CancelRow> {};

// The script runs to its end, its one notice included, no other loop
// starts, and Main returns.
TEST_P(CancelTable, EndsWithOneNotice) {
  if (GetParam().setup) WriteSetup(GetParam().setup);
  if (GetParam().setup) WriteOnC("C:\\SRC\\QUBBIG.A01", "0123456789");
  if (!GetParam().label) std::filesystem::remove(OnC("C:\\SRC\\qubdisk.1"));
  for (ScriptedUser::Step& s : GetParam().script()) user.Then(std::move(s));
  RunInstaller();
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(Wizard, CancelTable, testing::ValuesIn(kCancelRows), CaseName());

// The copy of the list file is left in the target directory before the
// disks are copied: it is there, whole, while the copy dialog is open, and
// stays after a copy that is cancelled or fails.
struct ListCopyRow {
  const char* name;
  const char* target;  // the target directory the user types
  const char* setup;   // the setup description
  bool cancel;         // the user cancels the copy; else it fails
};

const ListCopyRow kListCopyRows[] = {
    {"CancelledCopy", "C:\\EMPTY", "QUBMAIN.AR_=1000\r\n", true},
    // A directory stands where the part is to be copied.
    {"FailedCopy", "C:\\BLOCKED", "+QUBBIG.A01=10\r\nQUBBIG.AR_=10\r\n", false},
};

class ListFileCopyBeforeTheDisks : public WizardScene,
                                   public testing::WithParamInterface<ListCopyRow> {};

TEST_P(ListFileCopyBeforeTheDisks, IsThereWhateverTheCopyEndsWith) {
  const ListCopyRow& row = GetParam();
  WriteSetup(row.setup);
  WriteOnC("C:\\SRC\\QUBBIG.A01", "0123456789");
  const std::string copy = OnC(std::string(row.target) + "\\qubinst.tmp");
  const std::string expected =
      "C:\\TEMP\\\r\nC:\\SRC\\\r\n_install.exe\r\nistarter.cmd\r\nqubinst.tmp";
  user.Then(Click(DIA_WELCOME, RSC_OKBUTTON)).Then(EnterPath(row.target));
  if (!row.cancel) user.Then(Click(DIA_DIRNOTEMPTY, RSC_OKBUTTON));
  user.Then(Click(DIA_COMPONENTS, RSC_OKBUTTON)).Then(Do(DIA_COPYFILES, [&](ModalView& view) {
    EXPECT_EQ(ReadFile(copy), expected);
    if (row.cancel)
      view.Click(RSC_CANCELBUTTON, 1);
    else
      AdvanceTestClock(1000);
  }));
  if (row.cancel) user.Then(ReallyExit(true));
  user.Then(CancelledNotice());
  RunInstaller();
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(ReadFile(copy), expected);
}

INSTANTIATE_TEST_SUITE_P(Wizard, ListFileCopyBeforeTheDisks, testing::ValuesIn(kListCopyRows),
                         CaseName());

TEST_F(WizardScene, MissingSetupDescriptionIsTheErrorExitWithItsPath) {
  WriteListFile("C:\\NOWHERE\\");
  user.Then(ErrorNotice("C:\\NOWHERE\\qubsetup.inf"));
  RunInstaller();
  EXPECT_TRUE(user.Done());
}

struct NoDialogRow {
  const char* name;
  BOOL (*run)(InstallAppWindow& window);
};

const NoDialogRow kNoDialogRows[] = {
    {"Welcome", [](InstallAppWindow& w) { return w.WelcomeBoxWithWarning(); }},
    {"TargetDirectory", [](InstallAppWindow& w) { return w.InstallPathFirstWithExit(); }},
    {"Components", [](InstallAppWindow& w) { return w.ChoseComponents(); }},
    {"TargetDirectoryAgain", [](InstallAppWindow& w) { return w.InstallPathSecondWithCancel(&w); }},
    {"Copy", [](InstallAppWindow& w) { return w.CopyFiles(); }},
};

class NoDialog : public InstallerScene, public testing::WithParamInterface<NoDialogRow> {};

// A step whose dialog cannot be created takes the error exit with "256",
// and no cancel exit after it.
TEST_P(NoDialog, IsTheErrorExitWith256) {
  InstallAppWindow window(nullptr, 0x540);
  window.sourceDir = const_cast<char*>("C:\\SRC\\");
  app.mainWindow = &window;
  user.Then(ErrorNotice("256"));
  FailNextNothrowNew();
  EXPECT_FALSE(GetParam().run(window));
  window.sourceDir = nullptr;
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(Wizard, NoDialog, testing::ValuesIn(kNoDialogRows), CaseName());

struct TargetCase {
  const char* name;
  const char* typed;     // the target directory as the user types it
  bool notEmpty;         // the not-empty warning comes up
  const char* onDriveC;  // where the files land, relative to drive C
};

const TargetCase kTargets[] = {
    {"Directory", "C:\\EMPTY", false, "EMPTY/"},
    {"DirectoryWithSeparator", "c:\\empty\\", false, "EMPTY/"},
    {"DriveRoot", "C:\\", true, ""},
};

class Installation : public WizardScene, public testing::WithParamInterface<TargetCase> {
 protected:
  void SetUp() override {
    WriteOnC("C:\\PRODUCT\\README.TXT", "Read me.\r\n");
    std::string error;
    const std::vector<ArchiveWriterMember> members{{"README.TXT", OnC("C:\\PRODUCT\\README.TXT")}};
    ASSERT_TRUE(WriteArchive(OnC("C:\\SRC\\QUBMAIN.AR_"), members, error)) << error;
  }
};

// Welcome, target directory, components, copy, the success box, the
// README box, the window closed: the product and the list file's copy are
// in the target directory.
TEST_P(Installation, EndsWithTheTwoBoxesAndTheFilesInTheTargetDirectory) {
  user.Then(Click(DIA_WELCOME, RSC_OKBUTTON)).Then(EnterPath(GetParam().typed));
  if (GetParam().notEmpty) user.Then(Click(DIA_DIRNOTEMPTY, RSC_OKBUTTON));
  user.Then(Click(DIA_COMPONENTS, RSC_OKBUTTON))
      .Then(Wait(DIA_COPYFILES))
      .Then(TextBox(kSuccessText))
      .Then(TextBox(kReadmeText));
  RunInstaller();
  EXPECT_TRUE(user.Done());
  const std::string target = OnC(std::string("C:\\") + GetParam().onDriveC);
  EXPECT_EQ(ReadFile(target + "README.TXT"), "Read me.\r\n");
  EXPECT_EQ(ReadFile(target + "qubinst.tmp"),
            "C:\\TEMP\\\r\nC:\\SRC\\\r\n_install.exe\r\nistarter.cmd\r\nqubinst.tmp");
}

INSTANTIATE_TEST_SUITE_P(Wizard, Installation, testing::ValuesIn(kTargets), CaseName());

}  // namespace
