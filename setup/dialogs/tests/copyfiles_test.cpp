// The copy dialog and its engine: disks taken in turn, whole archives
// unpacked, split archives copied part by part, joined and unpacked, the
// weighted progress with its pictures, Cancel at the check points, and the
// failures that end the copy with 0.
#include "setup/dialogs/copyfiles.h"

#include <QTimer>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ar/ar.h"
#include "setup/dialogs/tests/copy_scene.h"
#include "tests/support/case_name.h"
#include "tools/archive_writer.h"

namespace fs = std::filesystem;

namespace {

// Bytes that the lh5 compressor packs to about half: letters of a small
// alphabet in a pseudo-random order.
std::string Text(size_t size, unsigned seed) {
  std::string text(size, ' ');
  unsigned state = seed * 2654435761u + 1;
  for (char& c : text) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>('a' + ((state >> 16) & 15));
  }
  return text;
}

// Bytes of every value in a pseudo-random order, which do not compress.
std::string Noise(size_t size) {
  std::string bytes(size, '\0');
  unsigned state = 7;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 23);
  }
  return bytes;
}

struct Member {
  std::string name;  // inside the archive, backslashes between directories
  std::string bytes;
};

// An archive of the members, written by the project's own writer.
std::string ArchiveOf(const std::vector<Member>& members) {
  TempDir work;
  std::vector<ArchiveWriterMember> entries;
  for (size_t i = 0; i < members.size(); ++i) {
    const std::string file = work / std::to_string(i);
    WriteFile(file, members[i].bytes);
    entries.push_back({members[i].name, file});
  }
  std::string error;
  EXPECT_TRUE(WriteArchive(work / "archive", entries, error)) << error;
  return ReadFile(work / "archive");
}

// A member name with slashes between its directories.
std::string Slashed(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

// The Linux path of a member name below dir.
std::string PathOf(const std::string& dir, const std::string& name) {
  return dir + "/" + Slashed(name);
}

// Every file below dir, by its path relative to dir.
std::set<std::string> FilesBelow(const std::string& dir) {
  std::set<std::string> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), dir).string());
  return files;
}

// The product of most tests: QUBMAIN.AR_ whole, HLPQUB.AR_ split into two
// parts, EX_SAMPL.AR_ whole.
struct Product {
  std::vector<Member> qub = {{"QUB.EXE", Text(20000, 1)}, {"README.TXT", Text(3000, 2)}};
  std::vector<Member> hlp = {{"QUB.HLP", Text(30000, 3)}, {"HELP\\INDEX.TXT", Text(5000, 4)}};
  std::vector<Member> ex = {{"EXAMPLES\\HELLO.QUB", Text(4000, 5)}};
  std::string qubArchive = ArchiveOf(qub);
  std::string hlpArchive = ArchiveOf(hlp);
  std::string exArchive = ArchiveOf(ex);
  // The split archive's two parts, in the order of the parts line.
  std::string hlpPart1 = hlpArchive.substr(0, hlpArchive.size() * 3 / 5);
  std::string hlpPart2 = hlpArchive.substr(hlpArchive.size() * 3 / 5);

  static long SizeOf(const std::vector<Member>& members) {
    long size = 0;
    for (const Member& m : members) size += static_cast<long>(m.bytes.size());
    return size;
  }
  long TempSize() const { return static_cast<long>(hlpArchive.size()); }
  long Size() const { return SizeOf(qub) + SizeOf(hlp) + SizeOf(ex); }

  // The setup description with the real sizes.
  std::string Description() const {
    return "QUBMAIN.AR_=" + std::to_string(SizeOf(qub)) +
           "\n+HLPQUB.A01+HLPQUB.A02=" + std::to_string(TempSize()) +
           "\nHLPQUB.AR_=" + std::to_string(SizeOf(hlp)) +
           "\nEX_SAMPL.AR_=" + std::to_string(SizeOf(ex)) + "\n";
  }

  // What the target directory holds once all is installed.
  std::set<std::string> InstalledNames() const {
    std::set<std::string> names;
    for (const auto* members : {&qub, &hlp, &ex})
      for (const Member& m : *members) names.insert(Slashed(m.name));
    return names;
  }
};

class CopyTest : public CopyScene {
 protected:
  CopyTest() { fs::create_directories(scratch / "target"); }

  std::string Target() const { return scratch / "target"; }
  std::string Disk(int n) const { return "disk" + std::to_string(n); }

  // A file on disk n (or any directory below the scratch directory).
  void Put(const std::string& dir, const std::string& name, const std::string& bytes) {
    WriteFile(scratch / (dir + "/" + name), bytes);
  }
  void Label(int disk) { Put(Disk(disk), "qubdisk." + std::to_string(disk), ""); }

  void Describe(const std::string& text) {
    WriteFile(scratch / "qubsetup.inf", text);
    ASSERT_TRUE(reader.Read(Host("qubsetup.inf").c_str()));
  }

  // The standard product: disk 1 holds QUBMAIN.AR_ and the first part,
  // disk 2 the second part and EX_SAMPL.AR_.
  void TwoDisks() {
    Label(1);
    Label(2);
    Put(Disk(1), "QUBMAIN.AR_", product.qubArchive);
    Put(Disk(1), "HLPQUB.A01", product.hlpPart1);
    Put(Disk(2), "HLPQUB.A02", product.hlpPart2);
    Put(Disk(2), "EX_SAMPL.AR_", product.exArchive);
    Describe(product.Description());
  }

  // Every file of the standard product on disk 1, which is labelled.
  void AllOnDiskOne() {
    Label(1);
    Put(Disk(1), "QUBMAIN.AR_", product.qubArchive);
    Put(Disk(1), "HLPQUB.A01", product.hlpPart1);
    Put(Disk(1), "HLPQUB.A02", product.hlpPart2);
    Put(Disk(1), "EX_SAMPL.AR_", product.exArchive);
  }

  // Every product file installed byte for byte, and nothing else there.
  void ExpectInstalled() {
    for (const auto* members : {&product.qub, &product.hlp, &product.ex})
      for (const Member& m : *members)
        EXPECT_EQ(ReadFile(PathOf(Target(), m.name)), m.bytes) << m.name;
    EXPECT_EQ(FilesBelow(Target()), product.InstalledNames());
  }

  // Runs the copy dialog over source into the target directory; the result
  // of Execute. The dialog's figures at its end are kept.
  int RunCopy(const std::string& source, unsigned char qub = 1, unsigned char hlp = 1,
              unsigned char ex = 1) {
    const std::string target = Host("target") + "\\";
    dialog = new CopyFilesDialog(&window, source.c_str(), target.c_str(), reader, qub, hlp, ex);
    const int result = dialog->Execute();
    finalOverall = dialog->OverallPercent();
    finalSlider = dialog->aControl1.GetPercent();
    finalStage = dialog->BitmapStage();
    goneDialog = dialog;
    delete dialog;
    dialog = nullptr;
    return result;
  }

  // Acts at the engine's next check point once the name line shows name,
  // as a user who watches the dialog.
  void WhenNameShows(const std::string& name, std::function<void()> action) {
    watcher = std::make_unique<QTimer>();
    watcher->setInterval(0);
    QObject::connect(watcher.get(), &QTimer::timeout, [this, name, action] {
      if (!dialog || std::string(dialog->aFixedText3.GETTEXT().GetStr()) != name) return;
      watcher->stop();
      action();
    });
    watcher->start();
  }

  void ClickCancel() { ModalView(*dialog).Click(RSC_CANCELBUTTON, 1); }

  Product product;
  SetupInfReader reader;
  CopyFilesDialog* dialog = nullptr;
  std::unique_ptr<QTimer> watcher;
  double finalOverall = 0;
  int finalSlider = 0;
  int finalStage = 0;
  void* goneDialog = nullptr;  // the last dialog run, deleted since
};

// --- Steps of the user ------------------------------------------------------

// The copy dialog opens; the user watches it for the second after which
// the copy starts.
ScriptedUser::Step CopyDialogOpens() {
  return [](ModalView& view) {
    EXPECT_FALSE(view.IsMessBox());
    EXPECT_EQ(view.ResourceId(), DIA_COPYFILES);
    AdvanceTestClock(1000);
  };
}

// The insert-disk dialog asks for disk; the user types path and clicks OK.
// The path field's text as offered goes to offered.
ScriptedUser::Step InsertDisk(int disk, std::string path, std::string* offered = nullptr) {
  return [disk, path, offered](ModalView& view) {
    EXPECT_EQ(view.ResourceId(), DIA_INSERTDISK);
    EXPECT_EQ(ControlText(view, RSC_FIXEDTEXT, 2), "Disk " + std::to_string(disk));
    if (offered) *offered = ControlText(view, RSC_EDIT, 1);
    view.Type(1, path);
    view.Click(RSC_OKBUTTON, 1);
  };
}

// The insert-disk dialog asks for disk; the user clicks "exit".
ScriptedUser::Step ExitAtDisk(int disk) {
  return [disk](ModalView& view) {
    EXPECT_EQ(view.ResourceId(), DIA_INSERTDISK);
    EXPECT_EQ(ControlText(view, RSC_FIXEDTEXT, 2), "Disk " + std::to_string(disk));
    view.Click(RSC_CANCELBUTTON, 1);
  };
}

// --- Whole runs -------------------------------------------------------------

TEST_F(CopyTest, TwoDisksWithASplitArchiveAcrossThem) {
  TwoDisks();
  std::string offered;
  user.Then(CopyDialogOpens()).Then(InsertDisk(2, Host(Disk(2)), &offered));
  EXPECT_EQ(RunCopy(Host(Disk(1)) + "\\"), 1);
  EXPECT_TRUE(user.Done());  // no disk 3: nothing was left to do
  EXPECT_EQ(offered, Host(Disk(1)) + "\\");
  ExpectInstalled();  // no part and no joined archive left behind

  // The parts count twice (copied, then joined), so the total passes 100;
  // the bar stops there and every picture has come.
  const double s = static_cast<double>(product.Size());
  const double t = static_cast<double>(product.TempSize());
  EXPECT_NEAR(finalOverall, 100.0 * (s + 2 * t) / (s + t), 1e-9);
  EXPECT_EQ(finalSlider, 100);
  EXPECT_EQ(finalStage, 3);
  ASSERT_NE(window.copyBitmap, nullptr);
  EXPECT_EQ(*window.copyBitmap->GETBITMAP().Image(), *Bitmap(ResId(kThirdCopyPicture)).Image());
}

// Split archives in the program's and the examples' groups: the total
// holds each group's temporary size, so that the parts, counted twice,
// take the overall figure to 100 * (S + 2T) / (S + T) as the help group's do.
TEST_F(CopyTest, SplitArchivesOfTheFirstAndLastGroupsCountTheirTemporarySizes) {
  Label(1);
  const std::string& qub = product.qubArchive;
  const std::string& ex = product.exArchive;
  Put(Disk(1), "QUBMAIN.A01", qub.substr(0, qub.size() / 2));
  Put(Disk(1), "QUBMAIN.A02", qub.substr(qub.size() / 2));
  Put(Disk(1), "HLPQUB.AR_", product.hlpArchive);
  Put(Disk(1), "EX_SAMPL.A01", ex.substr(0, ex.size() / 3));
  Put(Disk(1), "EX_SAMPL.A02", ex.substr(ex.size() / 3));
  Describe("+QUBMAIN.A01+QUBMAIN.A02=" + std::to_string(qub.size()) +
           "\nQUBMAIN.AR_=" + std::to_string(Product::SizeOf(product.qub)) +
           "\nHLPQUB.AR_=" + std::to_string(Product::SizeOf(product.hlp)) +
           "\n+EX_SAMPL.A01+EX_SAMPL.A02=" + std::to_string(ex.size()) +
           "\nEX_SAMPL.AR_=" + std::to_string(Product::SizeOf(product.ex)) + "\n");
  user.Then(CopyDialogOpens());
  EXPECT_EQ(RunCopy(Host(Disk(1))), 1);
  EXPECT_TRUE(user.Done());
  ExpectInstalled();
  const double s = static_cast<double>(product.Size());
  const double t = static_cast<double>(qub.size() + ex.size());
  EXPECT_NEAR(finalOverall, 100.0 * (s + 2 * t) / (s + t), 1e-9);
  EXPECT_EQ(finalSlider, 100);
  EXPECT_EQ(finalStage, 3);
}

TEST_F(CopyTest, AllInOneDirectoryAsksForNoOtherDisk) {
  AllOnDiskOne();
  Describe(product.Description());
  user.Then(CopyDialogOpens());
  EXPECT_EQ(RunCopy(Host(Disk(1))), 1);
  EXPECT_TRUE(user.Done());
  ExpectInstalled();
}

TEST_F(CopyTest, PartOnTwoDisksIsCopiedOnce) {
  TwoDisks();
  // Copied again from disk 2, this empty part would break the join.
  Put(Disk(2), "HLPQUB.A01", "");
  user.Then(CopyDialogOpens()).Then(InsertDisk(2, Host(Disk(2))));
  EXPECT_EQ(RunCopy(Host(Disk(1))), 1);
  EXPECT_TRUE(user.Done());
  ExpectInstalled();
}

TEST_F(CopyTest, MissingSourceDirectoryAsksForTheSameDiskAndKeepsTheTypedPath) {
  TwoDisks();
  std::string offeredFirst, offeredSecond;
  user.Then(CopyDialogOpens())
      .Then(step::PathDoesNotExist())
      .Then(InsertDisk(1, Host(Disk(1)), &offeredFirst))
      .Then(InsertDisk(2, Host(Disk(2)), &offeredSecond));
  EXPECT_EQ(RunCopy(Host("nowhere")), 1);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(offeredFirst, Host("nowhere"));
  EXPECT_EQ(offeredSecond, Host(Disk(1)));  // as typed, without a separator
  ExpectInstalled();
}

TEST_F(CopyTest, ChosenGroupsWithoutFilesEndWithOneAndLookForNoDisk) {
  Describe("HLPQUB.AR_=100\n");
  user.Then(CopyDialogOpens());
  EXPECT_EQ(RunCopy(Host("nowhere"), 1, 0, 1), 1);  // the missing path is never looked at
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(FilesBelow(Target()).empty());
}

// Setups in which some counted item is never done: the disk question comes
// again and again until the user leaves.
struct EndlessCase {
  const char* name;
  const char* description;
};

class EndlessDisksTest : public CopyTest, public testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessDisksTest, AsksForTheNextDiskUntilCancelled) {
  Label(1);
  Label(2);
  Put(Disk(1), "QUBMAIN.AR_", product.qubArchive);
  Describe(GetParam().description);
  user.Then(CopyDialogOpens())
      .Then(InsertDisk(2, Host(Disk(2))))
      .Then(ExitAtDisk(3))
      .Then(step::ReallyExit(true));
  EXPECT_EQ(RunCopy(Host(Disk(1))), 0);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(ReadFile(PathOf(Target(), "QUB.EXE")), product.qub[0].bytes);
}

INSTANTIATE_TEST_SUITE_P(Setups, EndlessDisksTest,
                         testing::Values(EndlessCase{"FileOnNoDisk",
                                                     "QUBMAIN.AR_=23000\nQUBLOST.AR_=10\n"},
                                         EndlessCase{"SplitArchiveWithoutParts",
                                                     "QUBMAIN.AR_=23000\n+7\nHLPNONE.AR_=10\n"}),
                         CaseName());

// Sizes in the description that give no shares to weigh by: the copy goes
// on and the bar stays within 0..100.
struct ZeroCase {
  const char* name;
  bool allSizesZero;  // else only the parts' temporary size
};

class ZeroSizesTest : public CopyTest, public testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroSizesTest, CopyGoesOn) {
  AllOnDiskOne();
  const bool zero = GetParam().allSizesZero;
  Describe("QUBMAIN.AR_=" + std::string(zero ? "0" : "23000") +
           "\n+HLPQUB.A01+HLPQUB.A02=0\nHLPQUB.AR_=" + (zero ? "0" : "35000") +
           "\nEX_SAMPL.AR_=" + (zero ? "0" : "4000") + "\n");
  user.Then(CopyDialogOpens());
  EXPECT_EQ(RunCopy(Host(Disk(1))), 1);
  ExpectInstalled();
  if (zero) {
    // No total to share: nothing adds to the progress, no picture follows
    // the first.
    EXPECT_EQ(finalOverall, 0.0);
    EXPECT_EQ(finalSlider, 0);
    EXPECT_EQ(finalStage, 1);
  } else {
    // The join has no share to report; the members and the copied parts
    // have theirs.
    const double s = static_cast<double>(product.Size());
    const double t = static_cast<double>(product.TempSize());
    EXPECT_NEAR(finalOverall, 100.0 * (s + t) / s, 1e-9);
    EXPECT_EQ(finalSlider, 100);
    EXPECT_EQ(finalStage, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZeroSizesTest,
                         testing::Values(ZeroCase{"AllSizesZero", true},
                                         ZeroCase{"TempSizeZero", false}),
                         CaseName());

// --- Cancel and the end of the program --------------------------------------

TEST_F(CopyTest, CancelAnsweredNoLetsTheWorkGoOn) {
  TwoDisks();
  WhenNameShows("QUB.EXE", [this] { ClickCancel(); });
  user.Then(CopyDialogOpens()).Then(step::ReallyExit(false)).Then(InsertDisk(2, Host(Disk(2))));
  EXPECT_EQ(RunCopy(Host(Disk(1))), 1);
  EXPECT_TRUE(user.Done());
  ExpectInstalled();
}

TEST_F(CopyTest, CancelAnsweredYesDuringAnUnpackWritesNoFurtherBlock) {
  TwoDisks();
  WhenNameShows("QUB.EXE", [this] { ClickCancel(); });
  user.Then(CopyDialogOpens()).Then(step::ReallyExit(true));
  EXPECT_EQ(RunCopy(Host(Disk(1))), 0);
  EXPECT_TRUE(user.Done());
  // The first block of QUB.EXE was written before the question; no other.
  EXPECT_EQ(fs::file_size(PathOf(Target(), "QUB.EXE")), 8192u);
  EXPECT_EQ(FilesBelow(Target()), std::set<std::string>{"QUB.EXE"});
}

// With every file on the one disk, the groups after the cancelled one are
// there to be done in the same pass: none of them is started.
TEST_F(CopyTest, CancelConfirmedInTheFirstGroupStartsNoLaterGroup) {
  AllOnDiskOne();
  Describe(product.Description());
  WhenNameShows("QUB.EXE", [this] { ClickCancel(); });
  user.Then(CopyDialogOpens()).Then(step::ReallyExit(true));
  EXPECT_EQ(RunCopy(Host(Disk(1))), 0);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(FilesBelow(Target()), std::set<std::string>{"QUB.EXE"});
  EXPECT_FALSE(fs::exists(PathOf(Target(), "EXAMPLES")));
}

TEST_F(CopyTest, EndOfProgramRequestedDuringTheCopyStopsItAsCancelWould) {
  TwoDisks();
  WhenNameShows("QUB.EXE", [] { std::raise(SIGTERM); });
  user.Then(CopyDialogOpens());
  EXPECT_EQ(RunCopy(Host(Disk(1))), 0);
  EXPECT_TRUE(user.Done());  // no question, no disk, no notice
  EXPECT_FALSE(window.ISVISIBLE());
  EXPECT_LT(fs::file_size(PathOf(Target(), "QUB.EXE")), product.qub[0].bytes.size());
  EXPECT_EQ(FilesBelow(Target()), std::set<std::string>{"QUB.EXE"});
}

TEST_F(CopyTest, CopyStartsOneSecondAfterTheDialogOpens) {
  Describe("HLPQUB.AR_=100\n");  // no file of the chosen groups: done at once
  user.Then([this](ModalView&) {
    PassTime(999);
    EXPECT_STREQ(dialog->aFixedText1.GETTEXT().GetStr(), "");
    AdvanceTestClock(1);
  });
  EXPECT_EQ(RunCopy(Host("nowhere"), 1, 0, 1), 1);
  EXPECT_TRUE(user.Done());
}

TEST_F(CopyTest, CancelConfirmedInTheFirstSecondLeavesNothingToTick) {
  TwoDisks();
  user.Then([](ModalView& view) { view.Click(RSC_CANCELBUTTON, 1); }).Then(step::ReallyExit(true));
  EXPECT_EQ(RunCopy(Host(Disk(1))), 0);
  PassTime(1500);  // the start timer's second has passed: nothing reaches the deleted dialog
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(FilesBelow(Target()).empty());
}

TEST_F(CopyTest, CopyEventForADialogThatIsGoneStartsNothing) {
  TwoDisks();
  user.Then([](ModalView& view) { view.Click(RSC_CANCELBUTTON, 1); }).Then(step::ReallyExit(true));
  EXPECT_EQ(RunCopy(Host(Disk(1))), 0);
  // The event as the start timer posts it, arriving once its dialog is gone.
  app.UserEvent(kEventCopy, goneDialog);
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(FilesBelow(Target()).empty());
}

// The start timer ticks while the first cancel question is open.
struct TickCase {
  const char* name;
  bool yes;
};

class TickUnderQuestionTest : public CopyTest, public testing::WithParamInterface<TickCase> {};

TEST_P(TickUnderQuestionTest, CopyDoesNotStartUnderTheQuestion) {
  TwoDisks();
  const bool yes = GetParam().yes;
  user.Then([](ModalView& view) { view.Click(RSC_CANCELBUTTON, 1); }).Then([&](ModalView& box) {
    PassTime(1500);
    EXPECT_STREQ(dialog->aFixedText1.GETTEXT().GetStr(), "");
    EXPECT_TRUE(FilesBelow(Target()).empty());
    step::ReallyExit(yes)(box);
  });
  if (!yes) user.Then(InsertDisk(2, Host(Disk(2))));
  EXPECT_EQ(RunCopy(Host(Disk(1))), yes ? 0 : 1);
  PassTime(1500);
  EXPECT_TRUE(user.Done());
  if (yes) {
    EXPECT_TRUE(FilesBelow(Target()).empty());
  } else {
    ExpectInstalled();
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, TickUnderQuestionTest,
                         testing::Values(TickCase{"AnsweredNo", false},
                                         TickCase{"AnsweredYes", true}),
                         CaseName());

// --- Failures ---------------------------------------------------------------

// Setups in which the copy fails: the dialog ends with 0 without another
// question, and nothing outside the target directory is written or deleted.
// Paths are below the scratch directory, which is also drive C; disk 1 is
// labelled, the target directory is "target".
struct FailureCase {
  const char* name;
  const char* description;
  std::function<void(const std::string& root)> setUp;
  std::function<void(const std::string& root)> check;
};

class CopyFailureTest : public CopyTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CopyFailureTest, EndsWithZero) {
  Label(1);
  GetParam().setUp(scratch.path());
  Describe(GetParam().description);
  user.Then(CopyDialogOpens());
  EXPECT_EQ(RunCopy(Host(Disk(1))), 0);
  EXPECT_TRUE(user.Done());
  GetParam().check(scratch.path());
}

// A whole archive as the one part of a split archive, so that a join of it
// would go through.
const std::string& PartBytes() {
  static const std::string bytes = ArchiveOf({{"P.TXT", Text(100, 16)}});
  return bytes;
}

void NothingInstalled(const std::string& root) {
  EXPECT_TRUE(FilesBelow(root + "/target").empty());
}

void PartStaysBesideTheDisk(const std::string& root) {
  EXPECT_EQ(ReadFile(root + "/P.A01"), PartBytes());
  NothingInstalled(root);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CopyFailureTest,
    testing::Values(
        FailureCase{
            "JoinedArchiveNameLeavesTheTarget", "+HLPA.A01=10\nHLP\\..\\..\\OUT.AR_=10\n",
            [](const std::string& root) { WriteFile(root + "/disk1/HLPA.A01", PartBytes()); },
            [](const std::string& root) {
              EXPECT_FALSE(fs::exists(root + "/OUT.AR_"));
              NothingInstalled(root);
            }},
        FailureCase{"PartNameLeavesTheDisk", "+..\\P.A01=10\nHLPP.AR_=10\n",
                    [](const std::string& root) { WriteFile(root + "/P.A01", PartBytes()); },
                    PartStaysBesideTheDisk},
        FailureCase{"PartNameWithADrive", "+C:P.A01=10\nHLPP.AR_=10\n",
                    [](const std::string& root) { WriteFile(root + "/P.A01", PartBytes()); },
                    PartStaysBesideTheDisk},
        FailureCase{"EmptyPartName", "+=10\nHLPE.AR_=10\n", [](const std::string&) {},
                    NothingInstalled},
        FailureCase{"ArchiveNameWithASeparator", "QUBSUB\\X.AR_=100\n",
                    [](const std::string& root) {
                      WriteFile(root + "/disk1/QUBSUB/X.AR_", ArchiveOf({{"X.TXT", Text(100, 6)}}));
                    },
                    NothingInstalled},
        FailureCase{
            "MemberCannotBeCreated", "QUBSUB.AR_=200\n",
            [](const std::string& root) {
              // A file where the member's directory would go.
              WriteFile(root + "/target/SUB", "in the way");
              WriteFile(root + "/disk1/QUBSUB.AR_",
                        ArchiveOf({{"SUB\\X.TXT", Text(100, 7)}, {"Y.TXT", Text(100, 8)}}));
            },
            [](const std::string& root) {
              EXPECT_EQ(FilesBelow(root + "/target"), (std::set<std::string>{"SUB", "Y.TXT"}));
            }},
        FailureCase{"JoinedArchiveCannotBeCreated", "+HLPJ.A01=10\nHLPJ.AR_=10\n",
                    [](const std::string& root) {
                      fs::create_directories(root + "/target/HLPJ.AR_");
                      WriteFile(root + "/disk1/HLPJ.A01", PartBytes());
                    },
                    [](const std::string& root) {
                      EXPECT_EQ(FilesBelow(root + "/target"), std::set<std::string>{"HLPJ.A01"});
                    }}),
    CaseName());

// A damaged byte in the part on disk 2, inside the data of QUB.HLP, which
// is stored (its bytes do not compress) and makes up most of the archive:
// the library's fatal report ends the copy dialog and shows the error
// notice with the library's message; once it is dismissed the process ends
// with 8. While the notice is open the damaged member and the joined
// archive are gone from the target, and the copy dialog's Cancel does
// nothing. The child process writes what it saw on its error stream.
TEST_F(CopyTest, DamagedArchiveEndsWithTheErrorNoticeAndStatus8) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  product.hlp[0].bytes = Noise(30000);
  product.hlpArchive = ArchiveOf(product.hlp);
  product.hlpPart1 = product.hlpArchive.substr(0, product.hlpArchive.size() * 3 / 5);
  product.hlpPart2 = product.hlpArchive.substr(product.hlpArchive.size() * 3 / 5);
  product.hlpPart2[10] = static_cast<char>(product.hlpPart2[10] ^ 0x10);
  TwoDisks();
  user.Then(CopyDialogOpens()).Then(InsertDisk(2, Host(Disk(2)))).Then([this](ModalView& view) {
    ClickCancel();
    std::string seen = "notice \"" + view.Title() + "\" \"" + ControlText(view, RSC_FIXEDTEXT, 3) +
                       "\", copy dialog " + (dialog->ISVISIBLE() ? "open" : "ended") + "; target:";
    for (const std::string& file : FilesBelow(Target())) seen += " " + file;
    seen += "; loops:";
    for (unsigned short id : user.seen) seen += " " + std::to_string(id);
    std::fprintf(stderr, "%s\n", seen.c_str());
    view.PressEnter();
  });
  // The compressor's dots come before, a sanitizer's summary may follow.
  EXPECT_EXIT(RunCopy(Host(Disk(1))), testing::ExitedWithCode(8),
              "\nCRC error\nnotice \"QUB V1\\.3 installation\" \"CRC error\", copy dialog ended; "
              "target: QUB\\.EXE README\\.TXT; loops: " +
                  std::to_string(DIA_COPYFILES) + " " + std::to_string(DIA_INSERTDISK) + " " +
                  std::to_string(DIA_ERROREXIT) + "\n");
}

TEST_F(CopyTest, TargetThatIsTheDiskItselfLeavesTheDiskWhole) {
  TwoDisks();
  user.Then(CopyDialogOpens());
  const std::string target = Host(Disk(1)) + "\\";
  dialog = new CopyFilesDialog(&window, Host(Disk(1)).c_str(), target.c_str(), reader, 1, 1, 1);
  EXPECT_EQ(dialog->Execute(), 0);
  delete dialog;
  dialog = nullptr;
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(ReadFile(scratch / "disk1/HLPQUB.A01"), product.hlpPart1);
  EXPECT_EQ(ReadFile(scratch / "disk1/QUBMAIN.AR_"), product.qubArchive);
}

// --- The parts of the engine, called directly -------------------------------

// A dialog that is built but not run: its callbacks are installed.
class CopyEngineTest : public CopyTest {
 protected:
  void Build(const std::string& description) {
    Describe(description);
    const std::string target = Host("target") + "\\";
    dialog = new CopyFilesDialog(&window, Host(Disk(1)).c_str(), target.c_str(), reader, 1, 1, 1);
  }
  ~CopyEngineTest() override { delete dialog; }
};

TEST_F(CopyEngineTest, PlacesItselfByItsOwnRule) {
  Build("");
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  const Size own = dialog->GETOUTPUTSIZEPIXEL();
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.Geometry().topLeft(), QPoint((screen.Width() - own.Width()) / 8,
                                                ((screen.Height() - own.Height()) / 4) * 3));
    EXPECT_STREQ(dialog->aFixedText1.GETTEXT().GetStr(), "");
    EXPECT_STREQ(dialog->aFixedText3.GETTEXT().GetStr(), "");
    EXPECT_EQ(dialog->aControl1.GetPercent(), 0);
    view.Click(RSC_CANCELBUTTON, 1);
  });
  user.Then(step::ReallyExit(true));
  EXPECT_EQ(dialog->Execute(), 0);
}

TEST_F(CopyEngineTest, CallbacksLiveAsLongAsTheDialog) {
  Build("QUBA.AR_=5000\n");
  Put("src", "A.AR_", ArchiveOf({{"SUB\\DEEP\\A.TXT", Text(5000, 9)}}));
  const std::string target = Host("target") + "\\";
  ASSERT_EQ(Extract(Host("src/A.AR_").c_str(), target.c_str()), 1);
  // The create-path callback made the member's directories.
  EXPECT_EQ(ReadFile(Target() + "/SUB/DEEP/A.TXT"), Text(5000, 9));
  EXPECT_STREQ(dialog->aFixedText3.GETTEXT().GetStr(), "SUB\\DEEP\\A.TXT");
  EXPECT_GT(dialog->OverallPercent(), 0.0);

  delete dialog;
  dialog = nullptr;
  EXPECT_EQ(CopyFilesDialog::theCopyFilesDialog, nullptr);
  const std::string other = Host("other") + "\\";
  ASSERT_EQ(Extract(Host("src/A.AR_").c_str(), other.c_str()), 1);
  EXPECT_EQ(GetSkippedCount(), 1u);  // no callback creates the directories now
}

// The overall figures after each callback, for sizes that decide the last
// unit: extended precision with the stored values rounded to double.
struct ProgressStep {
  unsigned long start;  // a member of this size starts, or 0
  int percent;          // else the member's progress
  double overall;
  int slider;
  int stage;
};

struct ProgressCase {
  const char* name;
  const char* qubSize;
  std::vector<ProgressStep> steps;
};

class ProgressTest : public CopyEngineTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, WeighsEachItemByItsBytes) {
  Build(std::string("QUBX.AR_=") + GetParam().qubSize + "\n");
  char name[] = "X";
  int call = 0;
  for (const ProgressStep& s : GetParam().steps) {
    if (s.start)
      CopyFilesDialog::StartNotifyFunc(name, 0, s.start);
    else
      CopyFilesDialog::ProgressNotifyFunc(s.percent);
    EXPECT_EQ(dialog->OverallPercent(), s.overall) << "call " << call;
    EXPECT_EQ(dialog->aControl1.GetPercent(), s.slider) << "call " << call;
    EXPECT_EQ(dialog->BitmapStage(), s.stage) << "call " << call;
    ++call;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ProgressTest,
    testing::Values(
        // The bar truncates the extended sum just below 3; the stored sum is 3.
        ProgressCase{"ThreeFifths",
                     "5",
                     {{3, 0, 0, 0, 1},
                      {0, 1, 0.59999999999999998, 0, 1},
                      {0, 2, 1.2, 1, 1},
                      {0, 3, 1.7999999999999998, 1, 1},
                      {0, 4, 2.3999999999999999, 2, 1},
                      {0, 5, 3, 2, 1}}},
        // The weight's product is rounded to double before its division.
        ProgressCase{"OneThird", "3", {{1, 0, 0, 0, 1}, {0, 3, 1, 1, 1}, {0, 6, 2, 2, 1}}},
        // Both thresholds are strict.
        ProgressCase{"Thresholds",
                     "100",
                     {{100, 0, 0, 0, 1},
                      {0, 15, 15, 15, 1},
                      {0, 16, 16, 16, 2},
                      {0, 80, 80, 80, 2},
                      {0, 81, 81, 81, 3}}},
        // Past both at once: the second picture now, the third in the next call.
        ProgressCase{
            "BothThresholdsInOneCall",
            "100",
            {{100, 0, 0, 0, 1}, {0, 10, 10, 10, 1}, {0, 90, 90, 90, 2}, {0, 91, 91, 91, 3}}},
        // Exactly 15 as stored, 14 on the bar: no picture yet.
        ProgressCase{"TwoMembers",
                     "1000",
                     {{300, 0, 0, 0, 1},
                      {0, 50, 15, 14, 1},
                      {0, 100, 30, 29, 2},
                      {700, 0, 30, 29, 2},
                      {0, 30, 51, 50, 2},
                      {0, 100, 100, 99, 3}}},
        ProgressCase{"NoTotal", "0", {{100, 0, 0, 0, 1}, {0, 50, 0, 0, 1}, {0, 100, 0, 0, 1}}},
        ProgressCase{"MemberLargerThanTotal", "10", {{20, 0, 0, 0, 1}, {0, 100, 200, 100, 2}}},
        ProgressCase{"NegativeTotal", "-5", {{5, 0, 0, 0, 1}, {0, 100, -100, 0, 1}}}),
    CaseName());

// CopyFile from a file of the scratch directory into the target directory.
struct CopySizeCase {
  const char* name;
  size_t size;
};

class CopySizeTest : public CopyEngineTest, public testing::WithParamInterface<CopySizeCase> {};

TEST_P(CopySizeTest, CopiesEveryByte) {
  Build("QUBX.AR_=100000\n");
  const std::string bytes = Text(GetParam().size, 10);
  Put("src", "F.A01", bytes);
  DirEntry source(String(Host("src/F.A01").c_str()));
  EXPECT_EQ(dialog->CopyFile(source), TRUE);
  EXPECT_EQ(ReadFile(Target() + "/F.A01"), bytes);
  EXPECT_TRUE(fs::exists(Target() + "/F.A01"));
  // Its share, all of it: 100 percent of size / 100000.
  EXPECT_NEAR(dialog->OverallPercent(), GetParam().size / 1000.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CopySizeTest,
                         testing::Values(CopySizeCase{"Empty", 0}, CopySizeCase{"OneBlock", 512},
                                         CopySizeCase{"OneBlockAndAByte", 513},
                                         CopySizeCase{"ManyBlocks", 5000}),
                         CaseName());

// CopyFile failures: FALSE, and the source as it was. The source holds 100
// bytes; drive C is the scratch directory.
struct CopyFailCase {
  const char* name;
  const char* source;       // below the scratch directory
  const char* destination;  // below the scratch directory, or on drive C
  unsigned long size;       // the size asked for
  bool destinationMade;     // a file is there afterwards
};

class CopyFailTest : public CopyEngineTest, public testing::WithParamInterface<CopyFailCase> {};

TEST_P(CopyFailTest, FailsAndKeepsTheSource) {
  const CopyFailCase& c = GetParam();
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Build("QUBX.AR_=100000\n");
  const std::string bytes = Text(100, 11);
  Put("src", "F.A01", bytes);
  fs::create_symlink("/dev/full", Target() + "/FULL");
  const std::string destination(c.destination);
  const std::string hostDestination =
      destination.rfind("C:", 0) == 0 ? destination : Host(destination);
  EXPECT_EQ(
      dialog->CopyFile(String(Host(c.source).c_str()), String(hostDestination.c_str()), c.size),
      FALSE);
  EXPECT_EQ(ReadFile(scratch / "src/F.A01"), bytes);
  if (!c.destinationMade) {
    EXPECT_FALSE(fs::exists(scratch / destination));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CopyFailTest,
    testing::Values(CopyFailCase{"MissingSource", "src/NONE.A01", "target/F.A01", 100, false},
                    CopyFailCase{"SameFile", "src/F.A01", "src/F.A01", 100, true},
                    CopyFailCase{"SameFileOtherCase", "src/F.A01", "SRC/f.a01", 100, true},
                    CopyFailCase{"SameFileThroughTheDrive", "src/F.A01", "C:\\SRC\\F.A01", 100,
                                 true},
                    CopyFailCase{"ShortSource", "src/F.A01", "target/F.A01", 101, true},
                    CopyFailCase{"FinalCloseFails", "src/F.A01", "target/FULL", 100, true}),
    CaseName());

// The join of a split archive whose parts lie in the target directory.
struct JoinFailCase {
  const char* name;
  std::function<void(const std::string& target)> spoil;
};

class JoinFailTest : public CopyEngineTest, public testing::WithParamInterface<JoinFailCase> {};

TEST_P(JoinFailTest, FailedJoinKeepsTheParts) {
  if (!fs::exists("/dev/full") || !fs::exists("/proc/self/mem"))
    GTEST_SKIP() << "no /dev/full or /proc";
  Build("+HLPJ.A01+HLPJ.A02=30\nHLPJ.AR_=10\n");
  Put("target", "HLPJ.A01", Text(20, 12));
  Put("target", "HLPJ.A02", Text(10, 13));
  GetParam().spoil(Target());
  const std::set<std::string> before = FilesBelow(Target());
  auto* file = static_cast<FileData*>(reader.hlpFiles.GETOBJECT(0));
  EXPECT_EQ(dialog->ConcatCleanExtractFile(file), FALSE);
  for (const std::string& name : before) EXPECT_TRUE(fs::exists(Target() + "/" + name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, JoinFailTest,
    testing::Values(JoinFailCase{"PartMissing",
                                 [](const std::string& t) { fs::remove(t + "/HLPJ.A02"); }},
                    // Opens, but its first read fails.
                    JoinFailCase{"PartUnreadable",
                                 [](const std::string& t) {
                                   fs::remove(t + "/HLPJ.A02");
                                   fs::create_symlink("/proc/self/mem", t + "/HLPJ.A02");
                                 }},
                    JoinFailCase{"FinalCloseFails",
                                 [](const std::string& t) {
                                   fs::create_symlink("/dev/full", t + "/HLPJ.AR_");
                                 }}),
    CaseName());

// ExtractFile: TRUE only when every member of the archive was written.
struct ExtractCase {
  const char* name;
  bool archiveThere;
  bool memberBlocked;  // a file stands where a member's directory would go
  BOOL result;
};

class ExtractTest : public CopyEngineTest, public testing::WithParamInterface<ExtractCase> {};

TEST_P(ExtractTest, CountsOnlyAWholeUnpack) {
  Build("QUBX.AR_=200\n");
  if (GetParam().archiveThere)
    Put("src", "X.AR_", ArchiveOf({{"SUB\\X.TXT", Text(100, 14)}, {"Y.TXT", Text(100, 15)}}));
  if (GetParam().memberBlocked) Put("target", "SUB", "in the way");
  DirEntry archive(String(Host("src/X.AR_").c_str()));
  EXPECT_EQ(dialog->ExtractFile(archive), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Archives, ExtractTest,
                         testing::Values(ExtractCase{"Whole", true, false, TRUE},
                                         ExtractCase{"Missing", false, false, FALSE},
                                         ExtractCase{"MemberNotWritten", true, true, FALSE}),
                         CaseName());

}  // namespace
