// The target directory dialog and its warning for a directory that is not
// empty: the checks of an entry in their order, the directories made on
// request, the warning's three answers and the two modes of Cancel. Drive C
// is a scratch directory; the test seam acts as the user.
#include "setup/dialogs/installpath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/tests/scripted_user.h"
#include "platform/gui/testseam.h"
#include "setup/app.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

using Step = ScriptedUser::Step;

// The control of that type and local id as the dialog shows it now.
SeamControl Shown(const ModalView& view, unsigned short type, unsigned short id) {
  // A missing control is recorded as a failure, and a default SeamControl is handed back instead
  // of reading an empty optional. The step therefore runs on, and the dialog still gets closed by
  // it.
  const std::optional<SeamControl> control = view.FindControl(type, id);
  if (!control) ADD_FAILURE() << "no control " << type << "/" << id;
  return control.value_or(SeamControl());
}

// A message box of that kind and id, answered with result.
struct Box {
  unsigned short type, id;
  short result;
};

// The box is captured by value because the step runs later, while the dialog is executing, when
// the caller's temporary is long gone. Kind and id are both compared, so a box that comes in the
// wrong place in the sequence fails here.
Step Answer(Box box) {
  return [box](ModalView& view) {
    EXPECT_TRUE(view.IsMessBox());
    EXPECT_EQ(view.ResourceType(), box.type);
    EXPECT_EQ(view.ResourceId(), box.id);
    EXPECT_TRUE(view.ClickResult(box.result));
  };
}

// The cancelled notice, closed with its OK button.
Step Notice() {
  return [](ModalView& view) {
    EXPECT_EQ(view.ResourceId(), DIA_USEREXIT);
    view.Click(RSC_OKBUTTON, 1);
  };
}

// Tests queue their steps with user.Then first and call Run afterwards, since Run blocks until the
// dialog ends. A step that clicks a button gets control back only once the boxes raised by that
// click have been answered, so the next queued step runs inside the current one.
class InstallPathDialogTest : public testing::Test {
 protected:
  InstallPathDialogTest() {
    env.Set("OS2_DRIVE_C", drive.path());
    // A mapping for Q inherited from the environment would turn the case of the drive that is not
    // there into one that can succeed.
    env.Unset("OS2_DRIVE_Q");
    app.mainWindow = &window;  // so that the cancel exit shows its notice
  }
  ~InstallPathDialogTest() override {
    // The app must not keep a pointer to window, which is a member and is destroyed right after
    // this body.
    app.mainWindow = nullptr;
    RestartSession();  // a test may have taken the cancel exit
  }

  // Runs the dialog on path in the given mode.
  short Run(unsigned char firstTime) {
    // The dialog works on the fixture's own path, so Target() shows after the run whether the
    // entry was taken. With firstTime 1 Cancel asks before it ends the dialog; with 0 it ends it
    // at once.
    InstallPathDialog dialog(&window, path, firstTime);
    const short result = dialog.Execute();
    // Read here because the dialog is gone when Run returns.
    userExitDone = dialog.IsUserExitDone();
    return result;
  }
  // The user types entry and presses OK; the not-empty warning comes and is
  // answered OK, so that the entry is taken. The check runs as a user that
  // the mode bits bind when unprivileged is set.
  void ExpectWarningUsing(const std::string& entry, bool unprivileged) {
    user.Then([&](ModalView& view) {
          view.Type(1, entry);
          // The optional lets the change of user be conditional and still last to the end of the
          // step, so that it covers the whole of the click below, including the check of the
          // directory.
          std::optional<ScopedUnprivilegedUser> checker;
          if (unprivileged) checker.emplace();
          view.Click(RSC_OKBUTTON, 1);
        })
        .Then([](ModalView& view) {
          EXPECT_EQ(view.ResourceId(), DIA_DIRNOTEMPTY);
          view.Click(RSC_OKBUTTON, 1);
        });
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(user.Done());
    // Target() gives the directory without a closing separator, so entry has to be passed without
    // one.
    EXPECT_EQ(Target(), entry);
  }
  bool IsDirectory(const std::string& relative) const { return fs::is_directory(drive / relative); }
  // The characters are copied into the std::string before the temporary returned by GETFULL is
  // destroyed.
  std::string Target() const { return path.GETFULL(0, FALSE).GetStr(); }

  // Declared first and so destroyed last: the directory outlives the drive mapping and the window
  // that depend on it.
  TempDir drive;
  ScopedEnv env;
  InstallAppWindow window{nullptr, 0x540};
  ScriptedUser user;
  // The closing separator is dropped in what the dialog and Target() show: "C:\\QUB13\\" reads
  // back as "C:\\QUB13".
  DirEntry path{String("C:\\QUB13\\"), 0};
  BOOL userExitDone = FALSE;
};

TEST_F(InstallPathDialogTest, OpensWithTheTargetAndTheCancelTextOfItsMode) {
  struct Case {
    unsigned char firstTime;
    const char* cancelText;
  };
  // Both modes can run on one fixture because closing by the system menu leaves the target alone,
  // so the second pass starts from the same path as the first.
  for (const Case c : {Case{1, "exit"}, Case{0, "Cancel"}}) {
    SCOPED_TRACE(c.cancelText);
    user.Then([&](ModalView& view) {
      EXPECT_EQ(view.ResourceId(), DIA_INSTALLPATH);
      EXPECT_EQ(view.Title(), "QUB V1.3 installation");
      const SeamControl edit = Shown(view, RSC_EDIT, 1);
      EXPECT_EQ(edit.text, "C:\\QUB13");
      EXPECT_TRUE(edit.focused);
      EXPECT_EQ(Shown(view, RSC_OKBUTTON, 1).text, "OK");
      EXPECT_EQ(Shown(view, RSC_CANCELBUTTON, 1).text, c.cancelText);
      view.CloseBySystemMenu();  // no question in either mode
    });
    EXPECT_EQ(Run(c.firstTime), 0);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(Target(), "C:\\QUB13");
  }
}

TEST_F(InstallPathDialogTest, MissingDirectoryIsMadeOnRequestAndAccepted) {
  user.Then([](ModalView& view) { view.Click(RSC_OKBUTTON, 1); }).Then([](ModalView& view) {
    EXPECT_EQ(view.Text(), "The directory does not exist. Do you want to create it?");
    EXPECT_EQ(view.Buttons(), (std::vector<short>{RET_OK, RET_CANCEL}));
    EXPECT_EQ(view.DefaultButton(), RET_OK);
    view.ClickResult(RET_OK);
  });
  EXPECT_EQ(Run(1), 1);
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(IsDirectory("QUB13"));
  EXPECT_TRUE(fs::is_empty(drive / "QUB13"));
  EXPECT_EQ(Target(), "C:\\QUB13");
}

TEST_F(InstallPathDialogTest, EveryMissingLevelIsMadeAndNoDirectoryTemp) {
  user.Then([](ModalView& view) {
        // None of the three levels exists, yet a single create question is expected: one OK covers
        // A, A/B and A/B/C.
        view.Type(1, "C:\\A\\B\\C");
        view.PressEnter();
      })
      .Then(Answer({RSC_QUERYBOX, QB_CREATEDIR, RET_OK}));
  EXPECT_EQ(Run(1), 1);
  EXPECT_TRUE(IsDirectory("A/B/C"));
  EXPECT_TRUE(fs::is_empty(drive / "A/B/C"));
  // Walks the whole drive, not just the new directory, so a leftover at any level is found. Names
  // are lower-cased first, which catches "TEMP" and "Temp" as well.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(drive.path())) {
    std::string name = entry.path().filename().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(name, "temp") << entry.path();
  }
  EXPECT_EQ(Target(), "C:\\A\\B\\C");
}

TEST_F(InstallPathDialogTest, CancelInTheCreateQuestionMakesNothingAndKeepsTheText) {
  user.Then([](ModalView& view) {
        view.Type(1, "C:\\NEW\\DIR");
        view.Click(RSC_OKBUTTON, 1);
        // By now the create question has come and been answered with Cancel, so this looks at the
        // dialog after the refusal.
        EXPECT_TRUE(view.GetWindow().ISVISIBLE());
        EXPECT_EQ(Shown(view, RSC_EDIT, 1).text, "C:\\NEW\\DIR");
        view.Click(RSC_CANCELBUTTON, 1);
      })
      .Then(Answer({RSC_QUERYBOX, QB_CREATEDIR, RET_CANCEL}));
  // Mode 0 lets the Cancel click end the dialog without a further question; mode 1 would need one
  // more queued step.
  EXPECT_EQ(Run(0), 0);
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(fs::is_empty(drive.path()));
  EXPECT_EQ(Target(), "C:\\QUB13");
}

// Boxes before the last are checked by kind and id only; the message belongs to the box that
// explains the refusal.
struct RefusedCase {
  const char* name;
  const char* entry;
  std::vector<Box> boxes;  // in the order they come
  const char* message;     // of the last box
};

// The cases follow the order of the checks. A malformed or empty entry and an existing file are
// refused straight away. A path that merely cannot be made first brings the create question, and
// only the OK there leads to the failure box.
const RefusedCase kRefused[] = {
    {"NotAPath",
     "C:\\QUB|13",
     {{RSC_INFOBOX, IB_INVALIDPATH, RET_OK}},
     "This is not a valid path name"},
    {"Empty", "", {{RSC_INFOBOX, IB_INVALIDPATH, RET_OK}}, "This is not a valid path name"},
    {"ExistingFile",
     "C:\\FILE.TXT",
     {{RSC_INFOBOX, IB_EXISTSASFILE, RET_OK}},
     "The name you entered specifies an existing file. Please try another directory name."},
    {"OnADriveThatIsNotThere",
     "Q:\\QUB13",
     {{RSC_QUERYBOX, QB_CREATEDIR, RET_OK}, {RSC_INFOBOX, IB_CANTCREATEDIR, RET_OK}},
     "It is not possible to create the desired directory."},
    {"BelowAFile",
     "C:\\FILE.TXT\\QUB13",
     {{RSC_QUERYBOX, QB_CREATEDIR, RET_OK}, {RSC_INFOBOX, IB_CANTCREATEDIR, RET_OK}},
     "It is not possible to create the desired directory."},
};

class RefusedEntryTest : public InstallPathDialogTest,
                         public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntryTest, ShowsWhyAndStaysOpenWithTheTextAndTheTargetUnchanged) {
  const RefusedCase& c = GetParam();
  // The file is there in every case, also where the entry does not name it, so that the listing at
  // the end can be compared with one fixed result.
  WriteFile(drive / "FILE.TXT", "not a directory");
  user.Then([&](ModalView& view) {
    view.Type(1, c.entry);
    view.Click(RSC_OKBUTTON, 1);
    EXPECT_TRUE(view.GetWindow().ISVISIBLE());
    const SeamControl edit = Shown(view, RSC_EDIT, 1);
    EXPECT_EQ(edit.text, c.entry);
    EXPECT_TRUE(edit.focused);
    view.CloseBySystemMenu();
  });
  for (size_t i = 0; i < c.boxes.size(); ++i) {
    const bool last = i + 1 == c.boxes.size();
    // box and last are copied because the loop variables are gone when the step runs. With two
    // boxes, last is false for i = 0 and true for i = 1, so only the second box has its text
    // compared.
    user.Then([&, box = c.boxes[i], last](ModalView& view) {
      if (last) {
        EXPECT_EQ(view.Text(), c.message);
      }
      Answer(box)(view);
    });
  }
  EXPECT_EQ(Run(1), 0);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(Target(), "C:\\QUB13");
  // The file must be the only entry left on the drive: a refused entry neither leaves a directory
  // behind nor replaces the file.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(drive.path()), fs::directory_iterator()),
            std::vector<fs::path>{drive / "FILE.TXT"});
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedEntryTest, testing::ValuesIn(kRefused), CaseName());

TEST_F(InstallPathDialogTest, LevelsMadeBeforeAFailureStay) {
  const std::string tooLong(300, 'X');  // longer than any name the host allows
  user.Then([&](ModalView& view) {
        // MADE can be created, but the 300-character level below it cannot, so creation fails
        // halfway through the path.
        view.Type(1, "C:\\MADE\\" + tooLong + "\\QUB13");
        view.Click(RSC_OKBUTTON, 1);
        view.CloseBySystemMenu();
      })
      .Then(Answer({RSC_QUERYBOX, QB_CREATEDIR, RET_OK}))
      .Then(Answer({RSC_INFOBOX, IB_CANTCREATEDIR, RET_OK}));
  EXPECT_EQ(Run(1), 0);
  EXPECT_TRUE(user.Done());
  // The first level is not rolled back, although the dialog ends with 0 and the target keeps its
  // old value.
  EXPECT_TRUE(IsDirectory("MADE"));
  EXPECT_TRUE(fs::is_empty(drive / "MADE"));
  EXPECT_EQ(Target(), "C:\\QUB13");
}

TEST_F(InstallPathDialogTest, EmptyDirectoryIsAcceptedAtOnce) {
  fs::create_directory(drive / "EMPTY");
  user.Then([](ModalView& view) {
    // Typed with a closing separator to show that it neither disturbs the check for emptiness nor
    // reaches the stored target.
    view.Type(1, "C:\\EMPTY\\");
    view.PressEnter();
  });
  EXPECT_EQ(Run(1), 1);
  EXPECT_TRUE(user.Done());  // no question
  EXPECT_EQ(Target(), "C:\\EMPTY");
}

TEST_F(InstallPathDialogTest, AnythingInTheDirectoryBringsUpTheWarning) {
  const std::vector<std::function<void(const fs::path&)>> contents = {
      [](const fs::path& dir) { WriteFile(dir / ".hidden", ""); },
      [](const fs::path& dir) { fs::create_directory(dir / ".hiddendir"); },
      [](const fs::path& dir) { fs::create_directory(dir / "sub"); },
      [](const fs::path& dir) { WriteFile(dir / "README.TXT", "old version"); },
      // Entries that no host path names as they are.
      [](const fs::path& dir) { fs::create_symlink("nowhere", dir / "dangling"); },
      [](const fs::path& dir) { WriteFile(dir / "old\\README.TXT", "old version"); },
  };
  // Each kind of content gets a directory of its own, OLD0 to OLD5, so that the warning can come
  // only from that one entry. The last one is a single file whose name contains a backslash, not a
  // file in a subdirectory.
  for (size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string name = "OLD" + std::to_string(i);
    fs::create_directory(drive / name);
    contents[i](drive / name);
    ExpectWarningUsing("C:\\" + name, false);
  }
}

// A directory that holds a file but cannot be read (write and search
// permission only), checked as a user that the mode bits bind: it may hold
// anything, so it is not taken for empty.
TEST_F(InstallPathDialogTest, DirectoryThatCannotBeListedBringsUpTheWarning) {
  WriteFile(drive / "LOCKED/README.TXT", "old version");
  // The other user must be able to pass through the scratch directory; otherwise the check would
  // fail there and not at LOCKED.
  fs::permissions(drive.path(), fs::perms(0755));
  fs::permissions(drive / "LOCKED", fs::perms(0333));
  // The probe lives only for this if statement, so the original user is back before the dialog is
  // run. Where the mode bits cannot be made to bind, LOCKED would be readable and the test would
  // prove nothing.
  if (ScopedUnprivilegedUser probe; !probe.Bound()) GTEST_SKIP() << probe.Reason();
  ExpectWarningUsing("C:\\LOCKED", true);
  fs::permissions(drive / "LOCKED", fs::perms(0755));  // so that it can be removed
}

TEST_F(InstallPathDialogTest, WarningShowsItsTextsWithOtherDirectoryFocused) {
  WriteFile(drive / "QUB13/.hidden", "");
  user.Then([](ModalView& view) {
        // "Other directory" returns to the path dialog, which then has to be closed by the next
        // line for Run to end with 0.
        view.Click(RSC_OKBUTTON, 1);
        view.CloseBySystemMenu();
      })
      .Then([](ModalView& view) {
        EXPECT_EQ(view.Title(), "QUB V1.3 installation");
        EXPECT_EQ(
            Shown(view, RSC_FIXEDTEXT, 1).text,
            "Attention! The requested directory is not empty. You should install QUB V1.3 in a new "
            "directory.");
        EXPECT_EQ(Shown(view, RSC_FIXEDTEXT, 2).text,
                  "Choose OK to use the directory you entered anyway.");
        EXPECT_EQ(Shown(view, RSC_OKBUTTON, 1).text, "OK");
        EXPECT_EQ(Shown(view, RSC_CANCELBUTTON, 1).text, "exit Setup");
        const SeamControl other = Shown(view, RSC_PUSHBUTTON, 1);
        EXPECT_EQ(other.text, "Other directory");
        EXPECT_TRUE(other.focused);
        view.PressEnter();  // the default button: "Other directory"
      });
  EXPECT_EQ(Run(1), 0);
  EXPECT_TRUE(user.Done());
}

// A result of 0 covers two outcomes, which leavesSetup tells apart: back in the path dialog, or
// out of Setup altogether.
struct WarningCase {
  const char* name;
  unsigned char firstTime;
  std::function<void(ModalView&)> answer;  // in the warning
  short result;                            // of the path dialog
  bool leavesSetup;                        // the cancel exit: notice and quit
};

const WarningCase kWarningAnswers[] = {
    {"Ok", 1, [](ModalView& view) { view.Click(RSC_OKBUTTON, 1); }, 1, false},
    {"OtherDirectory", 1, [](ModalView& view) { view.Click(RSC_PUSHBUTTON, 1); }, 0, false},
    {"ExitSetup", 1, [](ModalView& view) { view.Click(RSC_CANCELBUTTON, 1); }, 0, true},
    {"ExitSetupInTheSecondMode", 0, [](ModalView& view) { view.Click(RSC_CANCELBUTTON, 1); }, 0,
     true},
    {"Escape", 1, [](ModalView& view) { view.PressEscape(); }, 0, true},
    {"SystemMenuClose", 1, [](ModalView& view) { view.CloseBySystemMenu(); }, 0, true},
};

class WarningAnswerTest : public InstallPathDialogTest,
                          public testing::WithParamInterface<WarningCase> {};

TEST_P(WarningAnswerTest, DecidesWhatThePathDialogDoes) {
  const WarningCase& c = GetParam();
  WriteFile(drive / "QUB13/.hidden", "");
  // True only for "OtherDirectory": "Ok" has result 1, and the remaining cases have result 0 but
  // leave Setup.
  const bool staysOpen = c.result == 0 && !c.leavesSetup;
  user.Then([&](ModalView& view) {
        // The lower-case spelling finds the existing QUB13 and also marks the entry: the target
        // reads "C:\\qub13" if the entry was taken and "C:\\QUB13" if it was not.
        view.Type(1, "C:\\qub13");
        view.Click(RSC_OKBUTTON, 1);
        // In the other cases the answer has already ended the path dialog, so the step must not
        // close it again.
        if (!staysOpen) return;
        EXPECT_TRUE(view.GetWindow().ISVISIBLE());
        EXPECT_EQ(Shown(view, RSC_EDIT, 1).text, "C:\\qub13");
        view.CloseBySystemMenu();
      })
      .Then([&](ModalView& view) {
        EXPECT_EQ(view.ResourceId(), DIA_DIRNOTEMPTY);
        c.answer(view);
      });
  // Queued only for the cancel exit, because a step left over would make user.Done() fail.
  if (c.leavesSetup) user.Then(Notice());
  EXPECT_EQ(Run(c.firstTime), c.result);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(userExitDone, c.leavesSetup ? TRUE : FALSE);
  EXPECT_EQ(Target(), c.result == 1 ? "C:\\qub13" : "C:\\QUB13");
  // Counts the notices among all views seen, so a second notice is caught as well as a missing
  // one.
  EXPECT_EQ(std::count(user.seen.begin(), user.seen.end(), DIA_USEREXIT), c.leavesSetup ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, WarningAnswerTest, testing::ValuesIn(kWarningAnswers),
                         CaseName());

// Button and Escape take the same route: the click is answered No and the dialog stays with its
// text, then Escape brings the question again and Yes ends it.
TEST_F(InstallPathDialogTest, CancelAsksTheFirstTimeAndKeepsTheEntryOnNo) {
  user.Then([](ModalView& view) {
        view.Type(1, "C:\\ELSEWHERE");
        view.Click(RSC_CANCELBUTTON, 1);
        EXPECT_TRUE(view.GetWindow().ISVISIBLE());
        EXPECT_EQ(Shown(view, RSC_EDIT, 1).text, "C:\\ELSEWHERE");
        view.PressEscape();
      })
      .Then(Answer({RSC_QUERYBOX, QB_REALLYEXIT, RET_NO}))
      .Then(Answer({RSC_QUERYBOX, QB_REALLYEXIT, RET_YES}));
  EXPECT_EQ(Run(1), 0);
  EXPECT_TRUE(user.Done());
  // Leaving through this question only ends the dialog with 0; it is not the cancel exit that the
  // warning takes, and no notice is queued.
  EXPECT_FALSE(userExitDone);
  EXPECT_EQ(Target(), "C:\\QUB13");
  EXPECT_TRUE(fs::is_empty(drive.path()));
}

TEST_F(InstallPathDialogTest, CancelInTheSecondModeEndsAtOnceAndLeavesTheTarget) {
  const std::vector<std::function<void(ModalView&)>> cancels = {
      [](ModalView& view) { view.Click(RSC_CANCELBUTTON, 1); },
      [](ModalView& view) { view.PressEscape(); },
  };
  for (const auto& cancel : cancels) {
    // cancel may be captured by reference because Run consumes the step within the same pass of
    // the loop.
    user.Then([&](ModalView& view) {
      view.Type(1, "C:\\ELSEWHERE");
      cancel(view);
    });
    EXPECT_EQ(Run(0), 0);
    EXPECT_TRUE(user.Done());  // no question
    EXPECT_EQ(Target(), "C:\\QUB13");
  }
  EXPECT_TRUE(fs::is_empty(drive.path()));
}

}  // namespace
