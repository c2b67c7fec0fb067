// The components dialog and its disk-space estimate: the figures in their
// extended precision, the free space of the file system that holds the
// target, the status line and the OK button, the flags written on OK only,
// the free space read again on activation and after "change". Drive D is a
// scratch directory, drive P is /proc (a file system without free space) and
// drive Q is no drive.
#include "setup/dialogs/components.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/gui/tests/scripted_user.h"
#include "platform/gui/testseam.h"
#include "setup/app.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch.h"
#include "tests/support/small_fs.h"

namespace {

using Step = ScriptedUser::Step;

// The expected figure wherever the free space in KB does not fit into int32_t.
constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
const char kEnough[] = "There is enough space to install the desired components";
const char kNotEnough[] = "NOT ENOUGH SPACE ON THIS DRIVE";
const char kNothing[] = "nothing to install...";

// --- The arithmetic ---------------------------------------------------------

struct FreeCase {
  const char* name;
  ULONG sectorsPerUnit, freeUnits;
  USHORT bytesPerSector;
  int32_t freeKB;
};

// The figure is sectors per unit * free units * bytes per sector / 1024, cut off: 1 * 3 * 512 =
// 1536 bytes read as 1 KB. With 512-byte sectors, 2 * 0x80000000 units give exactly 2^31 KB, one
// more than int32_t holds, so the largest value is expected. The last row's product is near 2^80
// and would overflow even 64-bit arithmetic.
const FreeCase kFree[] = {
    {"TenThousandUnitsOfFourSectors", 4, 10000, 512, 20000},
    {"HalfAKilobyteIsCutOff", 1, 3, 512, 1},
    {"NothingFree", 8, 0, 512, 0},
    {"JustBelowTwoToThe31", 2, 0x7FFFFFFE, 512, 2147483646},
    {"TwoToThe31ReadsAsTheLargest", 2, 0x80000000, 512, kLargest},
    {"EveryFieldAtItsLargest", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFF, kLargest},
};

class FreeKBTest : public testing::TestWithParam<FreeCase> {};

TEST_P(FreeKBTest, MultipliesTheRecordWithoutOverflow) {
  const FreeCase& c = GetParam();
  FSALLOCATE info = {};
  info.cSectorUnit = c.sectorsPerUnit;
  info.cUnit = c.freeUnits;
  // The available units equal the total, so no record claims more free units than the disk has.
  info.cUnitAvail = c.freeUnits;
  info.cbSector = c.bytesPerSector;
  EXPECT_EQ(DiskSpace::FreeKB(info), c.freeKB);
}

INSTANTIATE_TEST_SUITE_P(Records, FreeKBTest, testing::ValuesIn(kFree), CaseName());

struct VerdictCase {
  const char* name;
  int32_t neededKB;
  BOOL diskInfoValid;
  int32_t freeKB, totalKB;
  const char* statusLine;
  BOOL okEnabled;
};

// The order of the checks matters. Nothing needed wins even when the free space is unknown;
// unknown free space comes next and leaves OK enabled with an empty status line. After that the
// free space is compared with totalKB, not neededKB: 7 KB free covers the 5 needed but not the 10
// used during installation, so it is refused, while exactly 10 is enough.
const VerdictCase kVerdicts[] = {
    {"NothingCheckedWithSpace", 0, TRUE, 100, 0, kNothing, FALSE},
    {"NothingCheckedFreeSpaceUnknown", 0, FALSE, 0, 0, kNothing, FALSE},
    {"FreeSpaceUnknown", 5, FALSE, 0, 10, "", TRUE},
    {"OneKilobyteShort", 5, TRUE, 9, 10, kNotEnough, FALSE},
    {"FreeEqualsTheFigureDuringInstallation", 5, TRUE, 10, 10, kEnough, TRUE},
    {"EnoughOnceInstalledButNotDuringInstallation", 5, TRUE, 7, 10, kNotEnough, FALSE},
    {"LargeDisk", 5, TRUE, kLargest, 10, kEnough, TRUE},
};

class JudgeTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(JudgeTest, TheFirstRowThatHoldsDecides) {
  const VerdictCase& c = GetParam();
  const DiskSpace::Verdict verdict =
      DiskSpace::Judge(c.neededKB, c.diskInfoValid, c.freeKB, c.totalKB);
  EXPECT_STREQ(verdict.statusLine, c.statusLine);
  EXPECT_EQ(verdict.okEnabled, c.okEnabled);
}

INSTANTIATE_TEST_SUITE_P(States, JudgeTest, testing::ValuesIn(kVerdicts), CaseName());

// --- The dialog ---------------------------------------------------------------

// The control of that type and local id as the dialog shows it now.
SeamControl Shown(const ModalView& view, unsigned short type, unsigned short id) {
  const std::optional<SeamControl> control = view.FindControl(type, id);
  if (!control) ADD_FAILURE() << "no control " << type << "/" << id;
  // After the recorded failure an empty control is returned, so the step runs on and can still
  // close the dialog instead of reading an empty optional.
  return control.value_or(SeamControl());
}

// Fixed texts by id: 2, 3 and 4 are the sizes of the QUB, HLP and EX_ groups, 5 the target, 7 the
// space needed, 9 the free space, 11 the total during installation and 12 the status line. Check
// boxes 1, 2 and 3 belong to the groups in the same order.
std::string Text(const ModalView& view, unsigned short id) {
  return Shown(view, RSC_FIXEDTEXT, id).text;
}

// Free KB of the file system that holds dir, as statvfs gives it.
long long StatvfsKB(const std::string& dir) {
  struct statvfs vfs;
  if (statvfs(dir.c_str(), &vfs) != 0) return -1;
  // f_bavail counts blocks of f_frsize bytes that an unprivileged process may use. The cast comes
  // first so that the product is computed as long long. A failed call gives -1, which cannot be
  // mistaken for a full disk.
  return static_cast<long long>(vfs.f_bavail) * vfs.f_frsize / 1024;
}

// The group sizes and temporary sizes of a setup description, in bytes.
struct Sums {
  int32_t qub, hlp, ex;
  int32_t qubTemp, hlpTemp, exTemp;
};

// Provides a main window whose installPath and install flags the dialog works on, and drives
// mapped through environment variables. A test describes the sizes, queues the user's steps and
// then calls Run; the steps are carried out inside the dialog's modal loop, so they must be queued
// first.
class ComponentsDialogTest : public testing::Test {
 protected:
  ComponentsDialogTest() {
    env.Set("OS2_DRIVE_D", drive.path());
    env.Set("OS2_DRIVE_P", "/proc");
    env.Unset("OS2_DRIVE_Q");
    env.Unset("OS2_CURRENT_DRIVE");
    // The target directory exists by the time the dialog opens.
    std::filesystem::create_directory(drive / "QUB13");
    window.installPath = DirEntry(String("D:\\QUB13\\"), 0);
    app.mainWindow = &window;
  }
  ~ComponentsDialogTest() override {
    // The window is a member and is destroyed after this body, so the global pointer to it is
    // cleared first.
    app.mainWindow = nullptr;
    RestartSession();
  }

  // Reads a setup description with these sums: one archive a group, split
  // when it has a temporary size.
  void Describe(const Sums& sums) {
    // For QUB with 1000000 bytes and 300000 temporary bytes this gives "+QUBPART.A01=300000"
    // followed by "QUBFILE.AR_=1000000". The parts line stands before its archive; without a
    // temporary size it is left out.
    std::string lines;
    auto group = [&](const char* prefix, int32_t bytes, int32_t tempBytes) {
      if (tempBytes)
        lines += std::string("+") + prefix + "PART.A01=" + std::to_string(tempBytes) + "\n";
      lines += std::string(prefix) + "FILE.AR_=" + std::to_string(bytes) + "\n";
    };
    group("QUB", sums.qub, sums.qubTemp);
    group("HLP", sums.hlp, sums.hlpTemp);
    group("EX_", sums.ex, sums.exTemp);
    WriteFile(drive / "qubsetup.inf", lines);
    // A failed assertion returns from Describe only; the calling test goes on.
    ASSERT_TRUE(window.reader.Read("D:\\qubsetup.inf"));
  }
  // Sets the flags the dialog starts from. Tests that do not call it start with all three set.
  void Check(unsigned char qub, unsigned char hlp, unsigned char ex) {
    window.installQub = qub;
    window.installHlp = hlp;
    window.installEx = ex;
  }
  // The dialog is not handed a path; it takes the target from the main window, so a change made
  // here shows the next time the dialog reads it.
  void Target(const char* path) { window.installPath = DirEntry(String(path), 0); }
  short Run() {
    // Each run builds a new dialog, so the boxes start from the current flags again and not from
    // what an earlier, cancelled dialog showed.
    ComponentsDialog dialog(&window, window.reader, window.installQub, window.installHlp,
                            window.installEx);
    return dialog.Execute();
  }
  std::vector<unsigned char> Flags() const {
    return {window.installQub, window.installHlp, window.installEx};
  }

  TempDir drive;
  ScopedEnv env;
  InstallAppWindow window{nullptr, 0x540};
  ScriptedUser user;
};

// The cast to a reference throws when the step has been given another window, such as a message
// box.
ComponentsDialog& DialogOf(ModalView& view) {
  return dynamic_cast<ComponentsDialog&>(view.GetWindow());
}

struct FiguresCase {
  const char* name;
  Sums sums;
  unsigned char qub, hlp, ex;  // checked
  const char *qubKB, *hlpKB, *exKB, *neededKB, *totalKB;
  const char* statusLine;
};

// Each group's size is bytes / 1024 with a margin, cut off, plus 1. A million bytes are 976.56 KB,
// times 1.05 is 1025.39, shown as 1026; half a million in the examples, times 1.15, is 561.52,
// shown as 562. Each checked group adds its temporary size by the same rule with 5 %, so at least
// 1 KB: 300000 bytes give 308, and 1589 + 308 + 1 + 1 = 1899. The rows that expect enough space
// need that much free on the scratch file system, about 41 MB for the largest.
const FiguresCase kFigures[] = {
    {"NothingChecked",
     {1000000, 0, 500000, 300000, 0, 0},
     0,
     0,
     0,
     "1026 KB",
     "1 KB",
     "562 KB",
     "0 KB",
     "0 KB",
     kNothing},
    {"QubOfAMillionBytes",
     {1000000, 0, 0, 0, 0, 0},
     1,
     0,
     0,
     "1026 KB",
     "1 KB",
     "1 KB",
     "1026 KB",
     "1027 KB",
     kEnough},
    {"ExamplesOfHalfAMillionBytes",
     {0, 0, 500000, 0, 0, 0},
     0,
     0,
     1,
     "1 KB",
     "1 KB",
     "562 KB",
     "562 KB",
     "563 KB",
     kEnough},
    {"EmptyGroupChecked",
     {0, 0, 0, 0, 0, 0},
     0,
     1,
     0,
     "1 KB",
     "1 KB",
     "1 KB",
     "1 KB",
     "2 KB",
     kEnough},
    {"QubOfFortyMillionBytes",
     {40000000, 0, 0, 0, 0, 0},
     1,
     0,
     0,
     "41016 KB",
     "1 KB",
     "1 KB",
     "41016 KB",
     "41017 KB",
     kEnough},
    // 20 * 1.15 lies just below 23 in extended precision.
    {"ExamplesOf20480Bytes",
     {0, 0, 20480, 0, 0, 0},
     0,
     0,
     1,
     "1 KB",
     "1 KB",
     "23 KB",
     "23 KB",
     "24 KB",
     kEnough},
    {"ExamplesOf40960Bytes",
     {0, 0, 40960, 0, 0, 0},
     0,
     0,
     1,
     "1 KB",
     "1 KB",
     "46 KB",
     "46 KB",
     "47 KB",
     kEnough},
    {"TemporarySpaceOf300000Bytes",
     {0, 0, 0, 300000, 0, 0},
     1,
     0,
     0,
     "1 KB",
     "1 KB",
     "1 KB",
     "1 KB",
     "309 KB",
     kEnough},
    // The temporary space takes the margin of 5 %, in the examples' group
    // too: not the 15 % of its size.
    {"ExamplesTemporarySpaceOf300000Bytes",
     {0, 0, 0, 0, 0, 300000},
     0,
     0,
     1,
     "1 KB",
     "1 KB",
     "1 KB",
     "1 KB",
     "309 KB",
     kEnough},
    {"AllCheckedWithoutSplitFiles",
     {1000000, 0, 500000, 0, 0, 0},
     1,
     1,
     1,
     "1026 KB",
     "1 KB",
     "562 KB",
     "1589 KB",
     "1592 KB",
     kEnough},
    {"AllCheckedWithASplitFile",
     {1000000, 0, 500000, 300000, 0, 0},
     1,
     1,
     1,
     "1026 KB",
     "1 KB",
     "562 KB",
     "1589 KB",
     "1899 KB",
     kEnough},
};

class FiguresTest : public ComponentsDialogTest, public testing::WithParamInterface<FiguresCase> {};

TEST_P(FiguresTest, GroupTextsFiguresAndStatusLine) {
  const FiguresCase& c = GetParam();
  Describe(c.sums);
  Check(c.qub, c.hlp, c.ex);
  // The lambda holds references to locals, which is sound because it runs within Run below, before
  // this test returns.
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.ResourceId(), DIA_COMPONENTS);
    EXPECT_EQ(Shown(view, RSC_CHECKBOX, 1).checked, c.qub != 0);
    EXPECT_EQ(Shown(view, RSC_CHECKBOX, 2).checked, c.hlp != 0);
    EXPECT_EQ(Shown(view, RSC_CHECKBOX, 3).checked, c.ex != 0);
    EXPECT_EQ(Text(view, 2), c.qubKB);
    EXPECT_EQ(Text(view, 3), c.hlpKB);
    EXPECT_EQ(Text(view, 4), c.exKB);
    EXPECT_EQ(Text(view, 7), c.neededKB);
    EXPECT_EQ(Text(view, 11), c.totalKB);
    EXPECT_EQ(Text(view, 12), c.statusLine);
    // The free space is known in all these rows, so OK must be enabled exactly when the line
    // reports enough space. Building a string makes this a comparison of characters, not of
    // pointers.
    EXPECT_EQ(Shown(view, RSC_OKBUTTON, 1).enabled, std::string(c.statusLine) == kEnough);
    EXPECT_EQ(Text(view, 5), "D:\\QUB13");
    view.CloseBySystemMenu();  // no question
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(user.Done());
  // Closing by the system menu must leave the flags as they were set.
  EXPECT_EQ(Flags(), (std::vector<unsigned char>{c.qub, c.hlp, c.ex}));
}

INSTANTIATE_TEST_SUITE_P(Groups, FiguresTest, testing::ValuesIn(kFigures), CaseName());

TEST_F(ComponentsDialogTest, CheckingABoxChangesTheFiguresButNotTheGroupTexts) {
  Describe({1000000, 0, 500000, 300000, 0, 0});
  struct Click {
    unsigned short box;
    const char *neededKB, *totalKB, *statusLine;
  };
  // The clicks build on each other, starting with all three groups checked. Clearing QUB leaves 1
  // + 562 = 563 KB needed, plus 1 KB temporary for each of the two groups left. Checking QUB again
  // at the end brings back its split part: 1026 + 308 = 1334.
  const Click clicks[] = {
      {1, "563 KB", "565 KB", kEnough},  // QUB cleared
      {2, "562 KB", "563 KB", kEnough},  // HLP cleared
      {3, "0 KB", "0 KB", kNothing},     // EX_ cleared: nothing left
      {1, "1026 KB", "1334 KB", kEnough},
  };
  user.Then([&](ModalView& view) {
    for (const Click& click : clicks) {
      SCOPED_TRACE(click.neededKB);
      view.Click(RSC_CHECKBOX, click.box);
      EXPECT_EQ(Text(view, 7), click.neededKB);
      EXPECT_EQ(Text(view, 11), click.totalKB);
      EXPECT_EQ(Text(view, 12), click.statusLine);
      EXPECT_EQ(Shown(view, RSC_OKBUTTON, 1).enabled, std::string(click.statusLine) == kEnough);
      // The group texts give the size of each group whether or not it is checked, so no click may
      // change them.
      EXPECT_EQ(Text(view, 2), "1026 KB");
      EXPECT_EQ(Text(view, 3), "1 KB");
      EXPECT_EQ(Text(view, 4), "562 KB");
    }
    view.Click(RSC_OKBUTTON, 1);
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Flags(), (std::vector<unsigned char>{1, 0, 0}));
}

TEST_F(ComponentsDialogTest, OkWritesTheChoiceAndCancelLeavesTheFlags) {
  Describe({1000, 2000, 3000, 0, 0, 0});
  // The steps nest: the click on Cancel opens the question, which the second step answers with No
  // while this one is still waiting. Escape then asks again and the third step answers Yes. The
  // box cleared in between is lost with the dialog, so all three flags stay 1.
  user.Then([](ModalView& view) {
        view.Click(RSC_CHECKBOX, 2);
        view.Click(RSC_CANCELBUTTON, 1);
        EXPECT_TRUE(view.GetWindow().ISVISIBLE());
        EXPECT_FALSE(Shown(view, RSC_CHECKBOX, 2).checked);
        view.PressEscape();
      })
      .Then([](ModalView& view) {
        EXPECT_EQ(view.ResourceId(), QB_REALLYEXIT);
        view.ClickResult(RET_NO);
      })
      .Then([](ModalView& view) { view.ClickResult(RET_YES); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(Flags(), (std::vector<unsigned char>{1, 1, 1}));

  // The new dialog shows box 2 checked again, because the cancelled one wrote nothing; this click
  // therefore clears it.
  user.Then([](ModalView& view) {
    view.Click(RSC_CHECKBOX, 2);
    view.PressEnter();  // the default button: "install"
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Flags(), (std::vector<unsigned char>{1, 0, 1}));
}

TEST_F(ComponentsDialogTest, FreeSpaceIsThatOfTheTargetsFileSystem) {
  Describe({1000000, 0, 0, 0, 0, 0});
  long long before = 0, after = 0;
  std::string shown;
  user.Then([&](ModalView& view) {
    // The free space is measured on both sides of the dialog's own reading, so a change by other
    // processes shifts the accepted range as well.
    before = StatvfsKB(drive.path());
    DialogOf(view).SetDiskInfo();
    shown = Text(view, 9);
    after = StatvfsKB(drive.path());
    EXPECT_EQ(Text(view, 12), kEnough);
    view.CloseBySystemMenu();
  });
  Run();
  ASSERT_GE(before, 0);
  ASSERT_EQ(shown.substr(shown.size() - 3), " KB");
  // The conversion stops at the blank before "KB".
  const long long figure = std::stoll(shown);
  // Others may write to the same file system meanwhile.
  constexpr long long kSlack = 64 * 1024;
  EXPECT_GE(figure, std::min(before, after) - kSlack);
  // The slack is 64 MB on either side, counted in KB like the figure.
  EXPECT_LE(figure, std::max(before, after) + kSlack);
}

struct DriveCase {
  const char* name;
  const char* target;
  const char* freeText;  // what the dialog shows
  const char* statusLine;
  bool okEnabled;
};

// /proc has no free space; its directory sys lies on it.
const DriveCase kDrives[] = {
    {"UpperCaseLetter", "P:\\SYS", "0 KB", kNotEnough, false},
    {"LowerCaseLetter", "p:\\sys", "0 KB", kNotEnough, false},
    {"RootedWithoutADrive", "\\proc\\sys", "0 KB", kNotEnough, false},
    {"NoDriveThere", "Q:\\QUB13", "?", "", true},
    {"NoSuchDirectory", "P:\\QUB13", "?", "", true},
};

class DriveTest : public ComponentsDialogTest, public testing::WithParamInterface<DriveCase> {};

// A drive letter counts in either case, and a rooted path without a drive is looked up from the
// host's root here, since no current drive is set. Where nothing can be measured the dialog shows
// "?" and leaves OK enabled: unknown space does not stop the installation.
TEST_P(DriveTest, TheTargetsFileSystemIsMeasured) {
  const DriveCase& c = GetParam();
  Describe({1000000, 0, 0, 0, 0, 0});
  Target(c.target);
  user.Then([&](ModalView& view) {
    EXPECT_EQ(Text(view, 5), c.target);
    EXPECT_EQ(Text(view, 9), c.freeText);
    EXPECT_EQ(Text(view, 12), c.statusLine);
    EXPECT_EQ(Shown(view, RSC_OKBUTTON, 1).enabled, c.okEnabled);
    view.Click(RSC_OKBUTTON, 1);  // does nothing while it is disabled
    // A dialog that OK has ended is no longer visible. With OK disabled it is still open and has
    // to be closed here, or its modal loop would go on.
    if (view.GetWindow().ISVISIBLE()) view.CloseBySystemMenu();
  });
  EXPECT_EQ(Run(), c.okEnabled ? 1 : 0);
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(Targets, DriveTest, testing::ValuesIn(kDrives), CaseName());

// A 64 KB file system with 4 KB free, mounted below drive D's directory,
// which has room: however the target on it is written, its 4 KB are shown
// and are not enough. The current drive, D, is not where a rooted or
// relative target lies.
TEST_F(ComponentsDialogTest, SmallFileSystemBelowTheDrivesDirectory) {
  std::filesystem::create_directory(drive / "SMALL");
  ScopedTmpfs small(drive / "SMALL", 64 * 1024);
  // Mounting may not be possible where the test runs; it is then skipped with the reason.
  if (!small.Mounted()) GTEST_SKIP() << small.Reason();
  // Fills 60 of the 64 KB, which leaves the 4 KB expected below.
  WriteFile(drive / "SMALL/FILL", std::string(60 * 1024, 'f'));
  std::filesystem::create_directory(drive / "SMALL/QUB13");
  // Proves that the surrounding file system has room. Otherwise "not enough" could also come from
  // measuring the wrong one.
  ASSERT_GT(StatvfsKB(drive.path()), 1027);
  ASSERT_EQ(StatvfsKB(drive / "SMALL"), 4);
  env.Set("OS2_CURRENT_DRIVE", "D");
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The last target, "QUB13", is relative and is found through the working directory of the
  // process, so that has to lie on the small file system.
  std::filesystem::current_path(drive / "SMALL");
  Describe({1000000, 0, 0, 0, 0, 0});
  for (const std::string& target :
       {std::string("D:\\SMALL\\QUB13"), HostForm(drive / "SMALL/QUB13"), std::string("QUB13")}) {
    SCOPED_TRACE(target);
    Target(target.c_str());
    user.Then([](ModalView& view) {
      EXPECT_EQ(Text(view, 9), "4 KB");
      EXPECT_EQ(Text(view, 12), kNotEnough);
      EXPECT_FALSE(Shown(view, RSC_OKBUTTON, 1).enabled);
      view.CloseBySystemMenu();
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(user.Done());
  }
  // The working directory belongs to the whole process. It is moved back before the mount goes out
  // of scope, as a file system that is somebody's working directory counts as busy.
  std::filesystem::current_path(cwd);
}

TEST_F(ComponentsDialogTest, OkWithoutEnoughSpaceTellsSoAndStaysOpen) {
  Describe({1000000, 0, 0, 0, 0, 0});
  Check(1, 0, 0);
  Target("P:\\SYS");
  user.Then([](ModalView& view) {
        // Calls the handler directly, since a click would stop at the disabled button. The handler
        // has its own check and opens the notice that the second step answers; it returns here
        // once that is done.
        DialogOf(view).OkHdl(nullptr);  // as if the disabled button were pressed all the same
        EXPECT_TRUE(view.GetWindow().ISVISIBLE());
        view.Click(RSC_CHECKBOX, 1);
        EXPECT_EQ(Text(view, 12), kNothing);
        view.CloseBySystemMenu();
      })
      .Then([](ModalView& view) {
        EXPECT_EQ(view.ResourceType(), RSC_INFOBOX);
        EXPECT_EQ(view.ResourceId(), IB_NOSPACE);
        EXPECT_EQ(view.Text(),
                  "Sorry, there is not enough space to install QUB on the selected hard disk. "
                  "Please select "
                  "another hard disk and directory.");
        view.ClickResult(RET_OK);
      });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(user.Done());
  // The box cleared after the notice has no effect on the flags, because the dialog ended without
  // OK.
  EXPECT_EQ(Flags(), (std::vector<unsigned char>{1, 0, 0}));
}

TEST_F(ComponentsDialogTest, ShowingItReadsTheFreeSpaceAgainAndFocusesOk) {
  Describe({1000000, 0, 0, 0, 0, 0});
  ComponentsDialog dialog(&window, window.reader, window.installQub, window.installHlp,
                          window.installEx);
  // The constructor has already read drive D. A "?" in the free space can therefore only come from
  // a later reading, made when the dialog is shown.
  Target("Q:\\QUB13");  // after the constructor's reading
  user.Then([](ModalView& view) {
    // The window system reports the activation from the loop.
    for (int pass = 0; pass < 100 && Text(view, 9) != "?"; ++pass)
      QCoreApplication::processEvents();
    EXPECT_EQ(Text(view, 5), "Q:\\QUB13");
    EXPECT_EQ(Text(view, 9), "?");
    // Focus on OK lets Enter start the installation at once.
    EXPECT_TRUE(Shown(view, RSC_OKBUTTON, 1).focused);
    view.CloseBySystemMenu();
  });
  EXPECT_EQ(dialog.Execute(), 0);
}

// Calls Activate directly, so the result does not depend on when the window system reports an
// activation. The target moves first to a file system without free space and then back, to show
// that OK is disabled and enabled again.
TEST_F(ComponentsDialogTest, ActivationReadsTheFreeSpaceAgainAndFocusesOk) {
  Describe({1000000, 0, 0, 0, 0, 0});
  user.Then([&](ModalView& view) {
    ComponentsDialog& dialog = DialogOf(view);
    Target("P:\\SYS");
    dialog.Activate();
    EXPECT_EQ(Text(view, 5), "P:\\SYS");
    EXPECT_EQ(Text(view, 9), "0 KB");
    EXPECT_EQ(Text(view, 12), kNotEnough);
    EXPECT_FALSE(Shown(view, RSC_OKBUTTON, 1).enabled);

    Target("D:\\QUB13");
    // Takes the focus away first; otherwise OK could still have it from before and the check after
    // Activate would prove nothing.
    dialog.aCheckBox1.GRABFOCUS();
    EXPECT_FALSE(Shown(view, RSC_OKBUTTON, 1).focused);
    dialog.Activate();
    EXPECT_EQ(Text(view, 12), kEnough);
    EXPECT_TRUE(Shown(view, RSC_OKBUTTON, 1).enabled);
    EXPECT_TRUE(Shown(view, RSC_OKBUTTON, 1).focused);
    view.CloseBySystemMenu();
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ComponentsDialogTest, ComingBackFromAQuestionReadsTheFreeSpaceAgain) {
  Describe({1000000, 0, 0, 0, 0, 0});
  user.Then([&](ModalView& view) {
        EXPECT_NE(Text(view, 9), "?");
        // Changed while the dialog is open but not read yet. The new target appears once the
        // question has closed and the dialog is active again.
        Target("Q:\\QUB13");
        view.Click(RSC_CANCELBUTTON, 1);
        // The activation arrives as an event, so the loop runs until the text changes. The limit
        // of 100 passes turns a missing activation into a failed check instead of a hang.
        for (int pass = 0; pass < 100 && Text(view, 9) != "?"; ++pass)
          QCoreApplication::processEvents();
        EXPECT_EQ(Text(view, 9), "?");
        EXPECT_EQ(Text(view, 5), "Q:\\QUB13");
        view.CloseBySystemMenu();
      })
      .Then([](ModalView& view) { view.ClickResult(RET_NO); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(user.Done());
}

// Each click on "change" runs the path dialog inside the first step: the second step answers the
// first click with a new directory, the third answers the second click with Cancel.
TEST_F(ComponentsDialogTest, ChangeRunsThePathDialogAndShowsTheNewTarget) {
  Describe({1000000, 0, 0, 0, 0, 0});
  // The directory exists and is empty, so the path dialog neither asks to create it nor warns
  // about its contents; either would open a box that no step expects.
  std::filesystem::create_directory(drive / "OTHER");
  user.Then([](ModalView& view) {
        view.Click(RSC_PUSHBUTTON, 1);
        EXPECT_TRUE(view.GetWindow().ISVISIBLE());
        EXPECT_EQ(Text(view, 5), "D:\\OTHER");
        EXPECT_TRUE(Shown(view, RSC_OKBUTTON, 1).focused);
        view.Click(RSC_PUSHBUTTON, 1);
        // A cancelled path dialog must keep the target chosen before, though another one was
        // typed.
        EXPECT_EQ(Text(view, 5), "D:\\OTHER");
        EXPECT_TRUE(Shown(view, RSC_OKBUTTON, 1).focused);
        view.CloseBySystemMenu();
      })
      .Then([](ModalView& view) {
        EXPECT_EQ(view.ResourceId(), DIA_INSTALLPATH);
        EXPECT_EQ(Shown(view, RSC_EDIT, 1).text, "D:\\QUB13");
        // This caption shows that the path dialog was not opened as the wizard's first step, where
        // the button reads "exit" and asks the cancel question.
        EXPECT_EQ(Shown(view, RSC_CANCELBUTTON, 1).text, "Cancel");
        view.Type(1, "D:\\OTHER");
        view.Click(RSC_OKBUTTON, 1);
      })
      .Then([](ModalView& view) {
        EXPECT_EQ(view.ResourceId(), DIA_INSTALLPATH);
        view.Type(1, "D:\\ELSEWHERE");
        view.Click(RSC_CANCELBUTTON, 1);  // no question; back to the components
      });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(user.Done());
  EXPECT_STREQ(window.installPath.GETFULL().GetStr(), "D:\\OTHER");
  // Cancel discards the typed path before any check, so the directory is not created.
  EXPECT_FALSE(std::filesystem::exists(drive / "ELSEWHERE"));
}

}  // namespace
