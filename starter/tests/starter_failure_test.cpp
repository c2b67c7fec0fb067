// QUBINST1 when files cannot be made or read, and the program-name rule.
#include <filesystem>

#include "starter/tests/starter_fixture.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;

// A directory stands where the list file goes, so opening it for writing fails. The console text
// ends before the first member name, which shows that the list file is opened before the archive
// is unpacked.
TEST_F(StarterTest, ListFileThatCannotBeCreatedEndsWithMinusOne) {
  std::string temp = MakeDir("TEMP");
  // A directory blocks the name even for root, whom permission bits would not stop.
  MakeDir("TEMP/qubinst.tmp");
  ChildResult run = Start({"TMP=C:\\TEMP"});
  // The parent sees only the low eight bits of the exit status, so -1 arrives as 255.
  EXPECT_EQ(run.status, 255);  // -1
  EXPECT_EQ(run.err, "\ncannot write C:\\TEMP\\qubinst.tmp\n");
  EXPECT_EQ(run.out, kWelcome + UsingText("C:\\TEMP\\", Host(disk1_) + "\\"));
  EXPECT_FALSE(fs::exists(temp + "/_install.exe"));
  EXPECT_FALSE(fs::exists(temp + "/istarter.cmd"));
}

// A damaged archive ends the process with the unpacking library's own message and status 8, not
// with the starter's -1.
TEST_F(StarterTest, DamagedArchiveEndsWithStatusEightAndNoSession) {
  std::string temp = MakeDir("TEMP");
  std::string starter = CopyOfDisk1("damaged", {"qubsetup.inf", "qub_inst.ar_"});
  std::string archive = dir_ + "/damaged/qub_inst.ar_";
  // Only the last byte is dropped, so all members still unpack and the damage shows at the end;
  // that is why the whole of kMembersShown is expected below.
  fs::resize_file(archive, fs::file_size(archive) - 1);  // no end marker
  // The process ends inside the library with the list file still open.
  ChildResult run = Start({"TMP=C:\\TEMP"}, "", starter);
  std::string source = "C:\\damaged\\";
  EXPECT_EQ(run.status, 8);
  EXPECT_EQ(run.err, "\nHeader sum error\n");
  EXPECT_EQ(run.out, kWelcome + UsingText("C:\\TEMP\\", source) + kMembersShown);
  // The member lines are in the file, but not the istarter.cmd line that follows them when
  // unpacking returns to the starter.
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"), "C:\\TEMP\\\r\n" + source + "\r\n" + kMemberLines);
  EXPECT_FALSE(fs::exists(temp + "/istarter.cmd"));
}

// Files or a session that cannot be made: a message naming what failed,
// status -1, and no session (the installer left from an earlier run in the
// temporary directory never starts).
struct StarterFaultCase {
  const char* name;
  // Opening the name works and writing to it fails with "no space left", which tests the write
  // checks and not the open.
  std::string full;       // below the test directory: made a link to /dev/full
  // Opening the name for writing fails at once, which tests the open itself. Empty means no
  // directory is made.
  std::string directory;  // below the test directory: made a directory
  bool with_archive;      // the source directory holds qub_inst.ar_
  // Added after TMP=C:\TEMP, which every case gets.
  std::vector<std::string> env;
  std::string error;
};

class StarterFaultTest : public StarterTest,
                         public ::testing::WithParamInterface<StarterFaultCase> {};

// Each case prepares one fault, runs the starter once and expects the same outcome: 255, one
// message, no record of an installer.
TEST_P(StarterFaultTest, IsReportedAndStartsNoSession) {
  const StarterFaultCase& c = GetParam();
  std::string temp = MakeDir("TEMP");
  std::vector<std::string> files{"qubsetup.inf"};
  if (c.with_archive) files.push_back("qub_inst.ar_");
  std::string starter = CopyOfDisk1("source", files);
  // Puts a runnable installer in place even when nothing is unpacked. Without it a session started
  // by mistake would have nothing to run, and the missing record would prove nothing.
  fs::copy_file(STAND_IN_PATH, temp + "/_install.exe");
  // The link needs TEMP to exist already and has to be there before the starter opens the name.
  if (!c.full.empty()) fs::create_symlink("/dev/full", dir_ + "/" + c.full);
  // For source/qub_inst.ar_ this works because with_archive is false there; a copied file would
  // already hold the name.
  if (!c.directory.empty()) MakeDir(c.directory);
  std::vector<std::string> env{"TMP=C:\\TEMP"};
  env.insert(env.end(), c.env.begin(), c.env.end());

  ChildResult run = Start(env, "", starter);
  EXPECT_EQ(run.status, 255);  // -1
  EXPECT_EQ(run.err, c.error);
  // With an archive all members are shown, even when the list file is on a full disk: that write
  // error is reported only after the unpacking.
  EXPECT_EQ(run.out, kWelcome + UsingText("C:\\TEMP\\", "C:\\source\\") +
                         (c.with_archive ? kMembersShown : ""));
  EXPECT_FALSE(fs::exists(dir_ + "/record"));
}

// The two kinds of fault meet in one message. For TEMP/istarter.cmd the link to /dev/full lets the
// open succeed and the write fail, while the directory makes the open fail; both must give "cannot
// write". The archive likewise gives "cannot open" whether it is absent or a directory.
INSTANTIATE_TEST_SUITE_P(
    Faults, StarterFaultTest,
    ::testing::Values(
        StarterFaultCase{"ListFileOnAFullDisk",
                         "TEMP/qubinst.tmp",
                         "",
                         true,
                         {},
                         "\ncannot write C:\\TEMP\\qubinst.tmp\n"},
        StarterFaultCase{"CommandFileOnAFullDisk",
                         "TEMP/istarter.cmd",
                         "",
                         true,
                         {},
                         "\ncannot write C:\\TEMP\\istarter.cmd\n"},
        StarterFaultCase{"CommandFileThatCannotBeCreated",
                         "",
                         "TEMP/istarter.cmd",
                         true,
                         {},
                         "\ncannot write C:\\TEMP\\istarter.cmd\n"},
        StarterFaultCase{
            "MissingArchive", "", "", false, {}, "\ncannot open C:\\source\\qub_inst.ar_\n"},
        StarterFaultCase{"ArchiveThatIsADirectory",
                         "",
                         "source/qub_inst.ar_",
                         false,
                         {},
                         "\ncannot open C:\\source\\qub_inst.ar_\n"},
        // The preloaded library's fork fails; a sanitized build accepts it
        // in front of its runtime.
        StarterFaultCase{"SessionThatCannotStart",
                         "",
                         "",
                         true,
                         {"LD_PRELOAD=" FORK_FAILS_PATH, "ASAN_OPTIONS=verify_asan_link_order=0"},
                         "\ncannot start a session for C:\\TEMP\\istarter.cmd\n"}),
    CaseName());

// Members of the archive that the library passed over unwritten: the
// installer could not start without them, so no session starts.
struct PassedOverCase {
  const char* name;
  bool with_subdirectory_member;  // SUB\NOTE.TXT, whose directory is not made
  bool installer_blocked;         // a directory stands where _install.exe goes
  // A member that was passed over appears in neither shown nor lines; it only counts in error.
  std::string shown;              // members shown and listed
  // The member lines alone; the test adds the two directories before them and istarter.cmd after
  // them.
  std::string lines;
  const char* error;
};

class StarterPassedOverTest : public StarterTest,
                              public ::testing::WithParamInterface<PassedOverCase> {};

// A member that cannot be written does not stop the unpacking: the others are still shown and
// listed, and the count is reported at the end.
TEST_P(StarterPassedOverTest, IsReportedEndsWithMinusOneAndStartsNoSession) {
  const PassedOverCase& c = GetParam();
  std::string temp = MakeDir("TEMP");
  // Must exist before the run, so that unpacking the installer finds its name taken.
  if (c.installer_blocked) MakeDir("TEMP/_install.exe");
  std::string starter = CopyOfDisk1("source", {"qubsetup.inf", "qub_inst.ar_"},
                                    c.with_subdirectory_member ? subdirDisk1_ : disk1_);
  ChildResult run = Start({"TMP=C:\\TEMP"}, "", starter);
  EXPECT_EQ(run.status, 255);  // -1
  EXPECT_EQ(run.err, c.error);
  EXPECT_EQ(run.out, kWelcome + UsingText("C:\\TEMP\\", "C:\\source\\") + c.shown);
  // The istarter.cmd line is in the list although that file is never made: the line is written
  // before the passed-over members end the run.
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"),
            "C:\\TEMP\\\r\nC:\\source\\\r\n" + c.lines + "istarter.cmd\r\n");
  EXPECT_FALSE(fs::exists(temp + "/istarter.cmd"));
  EXPECT_FALSE(fs::exists(dir_ + "/record"));
}

// kMembersShown without its leading "\n_install.exe ." part, since a blocked member is not
// announced.
const std::string kShownButTheInstaller = "\nBIG.TXT ...................\nRANDOM.BIN ";
const std::string kLinesButTheInstaller = "BIG.TXT\r\nRANDOM.BIN\r\n";

// The counts add up per cause: the blocked installer gives 1, SUB\NOTE.TXT gives 1, and both
// together give 2. NOTE.TXT alone leaves the full kMembersShown, because the member in the missing
// subdirectory is never shown.
INSTANTIATE_TEST_SUITE_P(
    Members, StarterPassedOverTest,
    ::testing::Values(PassedOverCase{"InstallerThatCannotBeCreated", false, true,
                                     kShownButTheInstaller, kLinesButTheInstaller,
                                     "\ncannot unpack 1 member(s) of C:\\source\\qub_inst.ar_\n"},
                      PassedOverCase{"MemberInAMissingSubdirectory", true, false, kMembersShown,
                                     kMemberLines,
                                     "\ncannot unpack 1 member(s) of C:\\source\\qub_inst.ar_\n"},
                      PassedOverCase{"Both", true, true, kShownButTheInstaller,
                                     kLinesButTheInstaller,
                                     "\ncannot unpack 2 member(s) of C:\\source\\qub_inst.ar_\n"}),
    CaseName());

// The same failure as the MissingArchive case, seen from the list file: it holds both directories
// and istarter.cmd with no member lines between them, so it is completed even when the archive
// does not open.
TEST_F(StarterTest, MissingArchiveLeavesTheListFilesLines) {
  std::string temp = MakeDir("TEMP");
  std::string starter = CopyOfDisk1("noarchive", {"qubsetup.inf"});
  ChildResult run = Start({"TMP=C:\\TEMP"}, "", starter);
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(ReadFile(temp + "/qubinst.tmp"), "C:\\TEMP\\\r\nC:\\noarchive\\\r\nistarter.cmd\r\n");
  EXPECT_FALSE(fs::exists(temp + "/istarter.cmd"));
}

// The program name as started, padded with separators to a length; ".exe"
// is added unless ".exe" or ".EXE" occurs in it, and the name must then fit
// 199 characters.
struct ProgramNameCase {
  const char* name;
  std::string file;    // name of the program file
  std::string prefix;  // before the padding
  // Length of the whole argv[0], before any ".exe" is added. It must be at least the prefix and
  // file lengths together, or the size_t subtraction for the padding wraps around.
  size_t length;
  bool fits;
};

class StarterProgramNameTest : public StarterTest,
                               public ::testing::WithParamInterface<ProgramNameCase> {};

// With no temporary directory set and no input, each run gets no further than the first prompt, so
// the outputs differ only in what comes before the welcome text.
TEST_P(StarterProgramNameTest, LongestNameThatFits) {
  const ProgramNameCase& c = GetParam();
  std::string dir = MakeDir("prog");
  fs::copy_file(disk1_ + "/QUBINST1", dir + "/" + c.file);
  // For Plain195 this is 195 - 0 - 8 = 187 slashes and then QUBINST1. For CapitalExeInDirectory199
  // it is "/x.EXE", 199 - 6 - 8 = 185 slashes and QUBINST1.
  std::string argv0 =
      c.prefix + std::string(c.length - c.prefix.size() - c.file.size(), '/') + c.file;
  // The real path starts the process, while the padded name is only what the starter sees as
  // argv[0].
  ChildResult run = Start({}, "", dir + "/" + c.file, argv0);
  // A name that is too long is reported but does not end the run: the welcome text and the prompt
  // still follow.
  if (c.fits)
    EXPECT_EQ(run.out, kWelcome + std::string(kTempPrompt));
  else
    EXPECT_EQ(run.out,
              "the program name is too long\nerror 1\n" + std::string(kWelcome) + kTempPrompt);
}

// Plain195 becomes 195 + 4 = 199 and fits, Plain196 becomes 200 and does not. Exe199 gets nothing
// added. "/x.EXE" counts although it is in the directory part, but ".Exe" does not count, so
// MixedCaseExe199 grows to 203.
INSTANTIATE_TEST_SUITE_P(
    Names, StarterProgramNameTest,
    ::testing::Values(ProgramNameCase{"Plain195", "QUBINST1", "", 195, true},
                      ProgramNameCase{"Plain196", "QUBINST1", "", 196, false},
                      ProgramNameCase{"Exe199", "QUBINST1.exe", "", 199, true},
                      ProgramNameCase{"Exe200", "QUBINST1.exe", "", 200, false},
                      ProgramNameCase{"CapitalExeInDirectory199", "QUBINST1", "/x.EXE", 199, true},
                      ProgramNameCase{"MixedCaseExe195", "QUBINST1.Exe", "", 195, true},
                      ProgramNameCase{"MixedCaseExe199", "QUBINST1.Exe", "", 199, false}),
    CaseName());

TEST_F(StarterTest, UnknownProgramNameReportsErrorOne) {
  ChildResult run = Start({}, "", "", "NOTME");
  // Compares just the eight characters of "error 1\n"; what follows is left open.
  EXPECT_EQ(run.out.substr(0, 8), "error 1\n") << run.out;
}

TEST_F(StarterTest, ModulePathLongerThan299CharactersIsAskedFor) {
  // The two names and the slash make 301 characters, over the limit wherever the scratch directory
  // lies. One name of that length would exceed the 255 bytes a file name may have.
  std::string deep = std::string(200, 'm') + "/" + std::string(100, 'n');
  std::string starter = CopyOfDisk1(deep, {"qubsetup.inf", "qub_inst.ar_"});
  MakeDir("TEMP");
  std::string source = Host(disk1_) + "\\";
  // The short argv[0] passes the program-name check, so the long module path alone causes "error
  // 2". The source is then asked for although the starter's own directory holds every file.
  ChildResult run = Start({"TMP=C:\\TEMP"}, source + "\n", starter, "QUBINST1");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "error 2\n" + std::string(kWelcome) + kSourceQuestion +
                         UsingText("C:\\TEMP\\", source) + kMembersShown);
  // The record may appear after the starter has ended; waiting for it keeps the installer from
  // still running when the scratch directory is removed.
  WaitForRecord();
}
