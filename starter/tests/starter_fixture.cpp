/*
 * Builds two distributions with mkdist and runs QUBINST1 from them as a child process, with a
 * private directory standing in for drive C:. SetUpTestSuite fills root_, disk1_ and subdirDisk1_
 * before any test, and SetUp then derives dir_, on which the helpers for starting, copying and
 * waiting depend. The static strings are shared by the derived fixtures, but gtest runs the suite
 * setup once for each suite, so each suite builds its own tree and overwrites them. A typical test
 * makes directories, calls Start, compares console and files, and waits for the installer's
 * record.
 */
#include "starter/tests/starter_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

const char* const kWelcome = "\n\nWelcome to QUB 1.3\n\n";
const char* const kTempPrompt =
    "\n\nNo temporary path is defined in your system!"
    "\nThis installation procedure requires a directory\n"
    "for temporary storage of some installation files.\n"
    "Please enter the name of a existing directory: ";
const char* const kSourceQuestion = "\nWhere are you installing from?\n ";
const char* const kMembersShown = "\n_install.exe .\nBIG.TXT ...................\nRANDOM.BIN ";
const char* const kMemberLines = "_install.exe\r\nBIG.TXT\r\nRANDOM.BIN\r\n";

// Both directories are expected as the starter prints them, with their trailing separator; an
// empty temp_dir leaves nothing after the colon.
std::string UsingText(const std::string& temp_dir, const std::string& source_dir) {
  return "\n\nUsing temporary directory: " + temp_dir + "\nInstalling from " + source_dir +
         "\nextracting archive - please be patient\n\n";
}

std::string StarterTest::root_;
std::string StarterTest::disk1_;
std::string StarterTest::subdirDisk1_;

namespace {

// Text of pseudo-random words: compresses well, and its compressed bytes
// are consumed evenly over many chunks.
std::string word_text(size_t size) {
  static const char* const words[] = {"queue",  "buffer", "disk",     "install", "archive",
                                      "member", "window", "progress", "QUB",     "1.3"};
  std::string text;
  // A fixed seed gives the same text in every run, so the number of progress dots stays the same.
  unsigned long seed = 12345;
  // Whole words are added, so the text can end up to eight characters beyond size.
  while (text.size() < size) {
    seed = seed * 1103515245 + 12345;
    // Uses the higher bits, because the low bits of such a generator repeat after a few steps.
    text += words[(seed >> 16) % 10];
    text += (seed >> 8) % 7 == 0 ? '\n' : ' ';
  }
  return text;
}

// Bytes that no compressor shrinks: the archive stores them.
std::string noise(size_t size) {
  std::string bytes;
  // Must not be zero: the shifts and exclusive-ors below would then yield zero for ever.
  unsigned long long seed = 88172645463325252ULL;
  while (bytes.size() < size) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    bytes += static_cast<char>(seed >> 56);
  }
  return bytes;
}

}  // namespace

std::string StarterTest::MakeDistribution(const std::string& name, const std::string& boot) {
  std::string src = root_ + "/src";
  WriteFile(src + "/" + name + ".manifest", boot +
                                                "archive QUBTEST.AR_ disk 1\n"
                                                "member PROG.TXT prog.txt\n");
  ChildRun run{MKDIST_PATH,
               {"mkdist", src + "/" + name + ".manifest", root_ + "/" + name, STAND_IN_PATH},
               {"PATH=/usr/bin:/bin"},
               root_,
               ""};
  ChildResult made = RunChild(run, root_);
  // ASSERT_EQ cannot be used in a function that returns a value, so the path is returned even
  // after a failure.
  EXPECT_EQ(made.status, 0) << made.err;
  return root_ + "/" + name + "/disk1";
}

void StarterTest::SetUpTestSuite() {
  // mkdtemp replaces the X characters in place, so this has to be a writable array.
  char pattern[] = "/tmp/qubinst1-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  // Resolves symbolic links, so that expected paths match the working directory the installer
  // records.
  root_ = fs::canonical(pattern).string();
  std::string src = root_ + "/src";
  fs::create_directories(src);
  // The source files must exist before mkdist runs. This one is large enough to reach the limit of
  // 19 dots.
  WriteFile(src + "/big.txt", word_text(300000));
  WriteFile(src + "/random.bin", noise(3000));
  WriteFile(src + "/note.txt", "a note\n");
  WriteFile(src + "/prog.txt", "the program\n");
  const std::string boot =
      "boot BIG.TXT big.txt\n"
      "boot RANDOM.BIN random.bin\n";
  disk1_ = MakeDistribution("dist", boot);
  subdirDisk1_ = MakeDistribution("dist-subdir", boot + "boot SUB\\NOTE.TXT note.txt\n");
}

void StarterTest::TearDownTestSuite() { fs::remove_all(root_); }

void StarterTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Names of parameterized tests contain slashes, which would turn one directory into several
  // nested ones.
  for (char& c : name)
    if (c == '/') c = '_';
  dir_ = root_ + "/" + name;
  fs::create_directories(dir_);
}

ChildResult StarterTest::Start(const std::vector<std::string>& env, const std::string& input,
                               const std::string& program, const std::string& argv0) {
  ChildRun run;
  run.program = program.empty() ? disk1_ + "/QUBINST1" : program;
  run.argv = {argv0.empty() ? run.program : argv0};
  // No temporary-directory variable is among these, so a test that adds none gets the prompt.
  run.env = {"PATH=/usr/bin:/bin", "OS2_DRIVE_C=" + dir_, "QUB_INSTALL_RECORD=" + dir_ + "/record"};
  run.env.insert(run.env.end(), env.begin(), env.end());
  run.cwd = dir_;
  run.input = input;
  return RunChild(run, dir_);
}

std::string StarterTest::MakeDir(const std::string& relative) {
  std::string path = dir_ + "/" + relative;
  fs::create_directories(path);
  return path;
}

std::string StarterTest::CopyOfDisk1(const std::string& relative,
                                     const std::vector<std::string>& files,
                                     const std::string& disk) {
  std::string dir = MakeDir(relative);
  // copy_file throws when the target exists, so files must not name QUBINST1, which is copied
  // below.
  for (const std::string& name : files) fs::copy_file(disk + "/" + name, dir + "/" + name);
  fs::copy_file(disk + "/QUBINST1", dir + "/QUBINST1");
  return dir + "/QUBINST1";
}

std::string StarterTest::WaitForRecord() {
  std::string path = dir_ + "/record";
  // Empty also when the wait ends without a record.
  return WaitForFile(path) ? ReadFile(path) : "";
}

std::string StarterTest::Host(const std::string& linux_path) {
  std::string host = linux_path;
  for (char& c : host)
    if (c == '/') c = '\\';
  return host;
}
