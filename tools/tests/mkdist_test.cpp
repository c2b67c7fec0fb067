// mkdist on the sample product: the disks, the setup description, and
// archives and parts that unpack to the product's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "ar/ar.h"
#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

// Each test gets its own scratch directory and its own run of mkdist, so a test may add files
// beside dist without disturbing another. The tests only read the result: `disk` lists what lies
// on one disk, `unpack` opens an archive, and `sample` supplies the bytes to compare with.
class MkdistSample : public ::testing::Test {
 protected:
  void SetUp() override {
    ChildRun run{MKDIST_PATH,
                 {"mkdist", SAMPLE_DIR "/qub13.manifest", root_ + "/dist", STAND_IN_PATH},
                 {"PATH=/usr/bin:/bin"},
                 root_,
                 ""};
    ChildResult made = RunChild(run, root_);
    // A fatal assertion in SetUp makes gtest skip the test body, so no test goes on to look at a
    // distribution that was not built. The tool's error output becomes the failure message.
    ASSERT_EQ(made.status, 0) << made.err;
  }

  // Directory iteration has no fixed order, and the set removes that from the comparison. For a
  // disk directory that does not exist the iterator throws, which gtest reports as a failure
  // instead of an empty disk.
  std::set<std::string> disk(int n) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root_ + "/dist/disk" + std::to_string(n)))
      names.insert(e.path().filename().string());
    return names;
  }

  // Unpacks archive into a fresh directory that already holds subdirs.
  std::string unpack(const std::string& archive, const std::string& name,
                     const std::vector<std::string>& subdirs = {}) {
    // The trailing slash matters: callers append a member name straight to the returned path, as
    // in `program + "QUB.EXE"`.
    std::string dir = root_ + "/" + name + "/";
    for (const std::string& s : subdirs) fs::create_directories(dir + s);
    // Needed when subdirs is empty; otherwise the loop has already made dir as a parent and this
    // does nothing.
    fs::create_directories(dir);
    // Not fatal, because ASSERT_EQ cannot be used in a function that returns a value. After a
    // failure the caller still gets dir and its own comparisons run too.
    EXPECT_EQ(Extract(archive.c_str(), dir.c_str()), 1) << archive;
    return dir;
  }

  // Must stay declared before root_, which is initialised from it; members are initialised in
  // order of declaration.
  TempDir scratch_;
  const std::string root_ = scratch_.path();
};

static std::string sample(const std::string& file) { return ReadFile(SAMPLE_DIR "/qub13/" + file); }

TEST_F(MkdistSample, PutsEachFileOnItsDisk) {
  // Whole sets are compared, so a stray file on a disk fails the test just as a missing one does.
  // The split archive appears only as its parts, A01 here and A02 on disk 2, never under its own
  // name.
  EXPECT_EQ(disk(1), (std::set<std::string>{"QUBINST1", "qub_inst.ar_", "qubsetup.inf", "qubdisk.1",
                                            "QUBMAIN.AR_", "HLPQUB.A01"}));
  EXPECT_EQ(disk(2), (std::set<std::string>{"qubdisk.2", "HLPQUB.A02", "EX_SAMPL.AR_"}));
  EXPECT_FALSE(fs::exists(root_ + "/dist/disk3"));
  // Masks out the other permission bits, so only the owner's right to execute is pinned.
  EXPECT_EQ(fs::status(root_ + "/dist/disk1/QUBINST1").permissions() & fs::perms::owner_exec,
            fs::perms::owner_exec);
}

// The expected text is built from file sizes on disk, so the sample's files can change without an
// edit here. The order of the lines and their CR LF endings are part of what is checked.
TEST_F(MkdistSample, SetupDescriptionGivesUnpackedSizesAndTheSplitArchivesSize) {
  std::string d1 = root_ + "/dist/disk1/", d2 = root_ + "/dist/disk2/";
  auto size = [](const std::string& path) { return std::to_string(fs::file_size(path)); };
  std::string q = SAMPLE_DIR "/qub13/";
  auto sum = [](const std::vector<std::string>& paths) {
    uintmax_t n = 0;
    for (const std::string& p : paths) n += fs::file_size(p);
    return std::to_string(n);
  };
  // These are packed sizes, unlike the other figures. The split archive has two lines: parts of
  // 700 and 300 bytes would give 1000 on the line with the plus signs, while the HLPQUB.AR_ line
  // carries the unpacked size of QUB.HLP.
  uintmax_t parts = fs::file_size(d1 + "HLPQUB.A01") + fs::file_size(d2 + "HLPQUB.A02");
  EXPECT_EQ(ReadFile(d1 + "qubsetup.inf"),
            "QUBMAIN.AR_=" + sum({q + "QUB.EXE", q + "README.TXT"}) + "\r\n" +
                "+HLPQUB.A01+HLPQUB.A02=" + std::to_string(parts) + "\r\n" +
                "HLPQUB.AR_=" + size(q + "QUB.HLP") + "\r\n" + "EX_SAMPL.AR_=" +
                sum({q + "EXAMPLES/HELLO.QUB", q + "EXAMPLES/SQUARES.QUB"}) + "\r\n");
}

TEST_F(MkdistSample, ArchivesAndJoinedPartsUnpackToTheProduct) {
  std::string d1 = root_ + "/dist/disk1/", d2 = root_ + "/dist/disk2/";
  std::string boot = unpack(d1 + "qub_inst.ar_", "boot");
  EXPECT_EQ(ReadFile(boot + "_install.exe"), ReadFile(STAND_IN_PATH));

  std::string program = unpack(d1 + "QUBMAIN.AR_", "main");
  EXPECT_EQ(ReadFile(program + "QUB.EXE"), sample("QUB.EXE"));
  EXPECT_EQ(ReadFile(program + "README.TXT"), sample("README.TXT"));

  std::string joined = root_ + "/HLPQUB.AR_";
  // The parts are plain slices of one archive, so joining them in order, A01 then A02, is all it
  // takes to get it back.
  WriteFile(joined, ReadFile(d1 + "HLPQUB.A01") + ReadFile(d2 + "HLPQUB.A02"));
  // Without these two checks a split that put everything into one part and left the other empty
  // would still join and unpack correctly.
  EXPECT_GT(fs::file_size(d1 + "HLPQUB.A01"), 0u);
  EXPECT_GT(fs::file_size(d2 + "HLPQUB.A02"), 0u);
  EXPECT_EQ(ReadFile(unpack(joined, "help") + "QUB.HLP"), sample("QUB.HLP"));

  std::string examples = unpack(d2 + "EX_SAMPL.AR_", "examples", {"EXAMPLES"});
  EXPECT_EQ(ReadFile(examples + "EXAMPLES/HELLO.QUB"), sample("EXAMPLES/HELLO.QUB"));
  EXPECT_EQ(ReadFile(examples + "EXAMPLES/SQUARES.QUB"), sample("EXAMPLES/SQUARES.QUB"));
}

// mkdist on manifests of its own, with the distribution going to out/dist.
class MkdistTest : public ::testing::Test {
 protected:
  // Supplies the file that the `member A a` lines of the manifests refer to. root_ is ready here
  // because members are initialised before the constructor body runs.
  MkdistTest() { WriteFile(root_ + "/a", "a member\n"); }

  // Returns the result without judging it, since most callers expect a failure. The manifest has
  // the same path on every call, so a test can call this again after changing the output
  // directory.
  ChildResult Make(const std::string& manifest) {
    WriteFile(root_ + "/test.manifest", manifest);
    ChildRun run{MKDIST_PATH,
                 {"mkdist", root_ + "/test.manifest", out_, STAND_IN_PATH},
                 {"PATH=/usr/bin:/bin"},
                 root_,
                 ""};
    return RunChild(run, root_);
  }

  // The entries of out/, where mkdist builds beside the distribution.
  std::set<std::string> BesideTheDistribution() {
    // Stays empty both when out/ is missing and when it exists with nothing in it.
    std::set<std::string> names;
    if (fs::exists(root_ + "/out"))
      for (const auto& e : fs::directory_iterator(root_ + "/out"))
        names.insert(e.path().filename().string());
    return names;
  }

  TempDir scratch_;
  const std::string root_ = scratch_.path();
  // One level below out/, which the fixture does not create, so that anything mkdist leaves next
  // to dist can be seen there.
  const std::string out_ = root_ + "/out/dist";
};

// Manifests refused before anything is written, with the line at fault.
struct RefusedManifestCase {
  const char* name;
  std::string text;
  // The message from the line number on; the test adds the program name and manifest path before
  // it and the newline after it.
  std::string error;
};

class MkdistRefusal : public MkdistTest,
                      public ::testing::WithParamInterface<RefusedManifestCase> {};

// The error output is compared whole, so a second message would fail the case as well.
TEST_P(MkdistRefusal, NamesTheLineAndWritesNothing) {
  ChildResult made = Make(GetParam().text);
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(made.err, "mkdist: " + root_ + "/test.manifest: " + GetParam().error + "\n");
  EXPECT_FALSE(fs::exists(root_ + "/out"));
}

// Names are compared without regard to case: quba.ar_ clashes with QUBA.AR_, and QUBDISK.2 with
// the label file qubdisk.2. A member path is followed step by step: SUB\..\..\A goes down one
// level, back to the target, then above it. In the 500 character case the two names, two plus
// signs and the equals sign make 240 + 246 + 3 = 489, leaving 11 for the size and line ending, one
// more than fits. Disk 100 is the first number past the limit.
INSTANTIATE_TEST_SUITE_P(
    Manifests, MkdistRefusal,
    ::testing::Values(
        RefusedManifestCase{"ArchiveInADirectory", "archive QUB\\MAIN.AR_ disk 1\nmember A a\n",
                            "line 1: bad archive name \"QUB\\MAIN.AR_\""},
        RefusedManifestCase{"ArchiveOnADrive", "archive C:QUB.AR_ disk 1\nmember A a\n",
                            "line 1: bad archive name \"C:QUB.AR_\""},
        RefusedManifestCase{"PartNamedDotDot", "archive QUB.AR_ parts ..:1 B:2\nmember A a\n",
                            "line 1: bad part name \"..\""},
        RefusedManifestCase{"PartInAParentDirectory",
                            "archive QUB.AR_ parts A:1 ../B:2\nmember A a\n",
                            "line 1: bad part name \"../B\""},
        RefusedManifestCase{
            "MemberAboveTheTarget", "archive QUB.AR_ disk 1\nmember ..\\A a\n",
            "line 2: member name \"..\\A\" leaves the directory it is unpacked into"},
        RefusedManifestCase{"MemberLeavingFromASubdirectory",
                            "archive QUB.AR_ disk 1\nmember SUB\\..\\..\\A a\n",
                            "line 2: member name \"SUB\\..\\..\\A\" leaves the directory it is "
                            "unpacked into"},
        RefusedManifestCase{"RootedMember", "archive QUB.AR_ disk 1\nmember \\A a\n",
                            "line 2: member name \"\\A\" leaves the directory it is unpacked into"},
        RefusedManifestCase{"MemberOnADrive", "archive QUB.AR_ disk 1\nmember C:A a\n",
                            "line 2: member name \"C:A\" leaves the directory it is unpacked into"},
        RefusedManifestCase{
            "BootFileAboveTheTemporaryDirectory", "boot ../A a\n",
            "line 1: member name \"../A\" leaves the directory it is unpacked into"},
        RefusedManifestCase{
            "ArchiveNamedQUBINST1", "archive QUBINST1 disk 2\nmember A a\n",
            "line 1: \"QUBINST1\" is the name of a file of the distribution itself"},
        RefusedManifestCase{"ArchiveNamedLikeTheInstallerArchive",
                            "archive Qub_Inst.Ar_ disk 1\nmember A a\n",
                            "line 1: \"Qub_Inst.Ar_\" is the name of a file of the distribution "
                            "itself"},
        RefusedManifestCase{"ArchiveNamedLikeTheSetupDescription",
                            "archive qubsetup.inf disk 1\nmember A a\n",
                            "line 1: \"qubsetup.inf\" is the name of a file of the distribution "
                            "itself"},
        RefusedManifestCase{"PartNamedLikeALabelFile",
                            "archive HLP.AR_ parts A:1 QUBDISK.2:2\nmember A a\n",
                            "line 1: \"QUBDISK.2\" is the name of a file of the distribution "
                            "itself"},
        RefusedManifestCase{"TwoArchivesOfOneName",
                            "archive QUBA.AR_ disk 1\nmember A a\narchive quba.ar_ disk 2\n"
                            "member A a\n",
                            "line 3: \"quba.ar_\" is named already on line 1"},
        RefusedManifestCase{"PartNamedLikeAnArchive",
                            "archive QUBA.AR_ disk 1\nmember A a\n"
                            "archive HLP.AR_ parts HLP.A01:1 QUBA.AR_:2\nmember A a\n",
                            "line 3: \"QUBA.AR_\" is named already on line 1"},
        RefusedManifestCase{"PartNamedLikeItsArchive",
                            "archive HLP.AR_ parts HLP.AR_:1 HLP.A02:2\nmember A a\n",
                            "line 1: \"HLP.AR_\" is named already on line 1"},
        RefusedManifestCase{"DuplicatePart",
                            "archive HLP.AR_ parts HLP.A01:1 hlp.a01:2\nmember A a\n",
                            "line 1: \"hlp.a01\" is named already on line 1"},
        RefusedManifestCase{"PartsLineOf500Characters",
                            "archive HLP.AR_ parts " + std::string(240, 'a') + ":1 " +
                                std::string(246, 'b') + ":2\nmember A a\n",
                            "line 1: the parts line of qubsetup.inf would take up to 500 "
                            "characters, more than the 499 that the installer reads as one line"},
        RefusedManifestCase{"Disk100", "archive QUB.AR_ disk 100\nmember A a\n",
                            "line 1: disk 100 is beyond the last disk 99"},
        RefusedManifestCase{"PartOnDisk100", "archive QUB.AR_ parts A:1 B:100\nmember A a\n",
                            "line 1: disk 100 is beyond the last disk 99"}),
    CaseName());

// The first archive is sound and the fault lies in the second, so the run has valid work to
// discard when it fails.
TEST_F(MkdistTest, FailedBuildLeavesNothingBehind) {
  ChildResult made = Make(
      "archive QUBA.AR_ disk 1\nmember A a\n"
      "archive HLP.AR_ parts HLP.A01:1 HLP.A02:2\nmember B missing\n");
  EXPECT_EQ(made.status, 1);
  // Looks only for the file's name, leaving the wording of the message free.
  EXPECT_NE(made.err.find("missing"), std::string::npos) << made.err;
  EXPECT_EQ(BesideTheDistribution(), std::set<std::string>{});
}

TEST_F(MkdistTest, BuildsIntoAnEmptyDirectoryOnly) {
  WriteFile(out_ + "/old", "kept\n");
  ChildResult made = Make("archive QUBA.AR_ disk 1\nmember A a\n");
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(made.err, "mkdist: " + out_ + " exists and is not an empty directory\n");
  EXPECT_EQ(ReadFile(out_ + "/old"), "kept\n");
  // The refused run must neither touch the old file nor leave a build directory beside dist.
  EXPECT_EQ(BesideTheDistribution(), std::set<std::string>{"dist"});

  // Leaves dist in place but empty, so the second run covers an output directory that already
  // exists.
  fs::remove(out_ + "/old");
  made = Make("archive QUBA.AR_ disk 1\nmember A a\n");
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_TRUE(fs::exists(out_ + "/disk1/QUBA.AR_"));
  EXPECT_EQ(BesideTheDistribution(), std::set<std::string>{"dist"});
}
