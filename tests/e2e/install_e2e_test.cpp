// The whole installation on a real X server, as a user runs it: QUBINST1
// from disk 1 of a two-disk distribution (a split archive over both disks,
// the real installer in qub_inst.ar_), then the installer driven by the
// keyboard alone or by the mouse, and the keyboard focus of each window
// that opens, with and without a window manager. The test process adopts
// the installer's session (it is the subreaper of what QUBINST1 leaves
// running), so that it can wait for the session's status and end whatever
// is left when a run fails.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch.h"
#include "tests/support/x_desktop.h"

namespace fs = std::filesystem;

namespace {

// Window titles: the welcome dialog, the other dialogs, and the message
// boxes, which take the main window's title.
const char* const kWelcomeTitle = "QUB V1.3 Setup";
const char* const kDialogTitle = "QUB V1.3 installation";
const char* const kBoxTitle = "QUB V1.3 Installation";

// The product as the sample manifest packs it.
const char* const kProductFiles[] = {"QUB.EXE", "README.TXT", "QUB.HLP", "EXAMPLES/HELLO.QUB",
                                     "EXAMPLES/SQUARES.QUB"};

// Flips one bit in the middle of the compressed data of the member of that
// name (its header stays whole); false when the archive has no such member.
bool DamageMember(const std::string& archive, const std::string& name) {
  std::string bytes = ReadFile(archive);
  const auto byte = [&bytes](size_t at) { return static_cast<unsigned char>(bytes[at]); };
  size_t pos = 0;
  // A member: H (the header bytes after the checksum), the checksum, the
  // header with the packed size at 7 and the name's length and name at 21,
  // then the data (the archives hold no extended headers).
  while (pos < bytes.size() && byte(pos) != 0) {
    const size_t header = byte(pos);
    const size_t packed = byte(pos + 7) | byte(pos + 8) << 8 | byte(pos + 9) << 16 |
                          static_cast<size_t>(byte(pos + 10)) << 24;
    const size_t data = pos + header + 2;
    if (bytes.compare(pos + 22, byte(pos + 21), name) == 0) {
      bytes[data + packed / 2] = static_cast<char>(bytes[data + packed / 2] ^ 0x10);
      WriteFile(archive, bytes);
      return true;
    }
    pos = data + packed;
  }
  return false;
}

// The processes whose parent is this process, but for except.
std::vector<pid_t> AdoptedProcesses(pid_t except) {
  std::vector<pid_t> pids;
  DIR* proc = opendir("/proc");
  if (!proc) return pids;
  while (dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (pid <= 0 || pid == except) continue;
    std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == getpid()) pids.push_back(pid);
  }
  closedir(proc);
  return pids;
}

// A place and size in a dialog's units.
struct Units {
  double x, y, width, height;
};

class InstallOnX : public testing::Test {
 protected:
  InstallOnX() = default;
  // A screen of that size, with a window manager on it when windowManager.
  InstallOnX(int width, int height, bool windowManager)
      : screenWidth_(width), screenHeight_(height), windowManager_(windowManager) {}

  void SetUp() override {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    desktop_ = std::make_unique<XDesktop>(dir_.path(), screenWidth_, screenHeight_);
    ASSERT_TRUE(desktop_->Ok()) << "Xvfb did not start (is the package xvfb installed?)";
    if (windowManager_) {
      ASSERT_TRUE(desktop_->StartWindowManager()) << "openbox did not start (is it installed?)";
    }
    ASSERT_TRUE(fs::exists("/usr/bin/xdotool")) << "the package xdotool is not installed";
    ChildRun make{MKDIST_PATH,
                  {"mkdist", SAMPLE_DIR "/qub13.manifest", dir_ / "dist", INSTALLER_PATH},
                  {"PATH=/usr/bin:/bin"},
                  dir_.path(),
                  ""};
    const ChildResult made = RunChild(make, dir_.path());
    ASSERT_EQ(made.status, 0) << made.err;
    for (const char* d : {"tmp", "home", "c"}) fs::create_directories(dir_ / d);
    WriteFile(dir_ / "c/FULL/OLD.TXT", "an older installation");
  }

  void TearDown() override {
    // Whatever a failed run left running ends with it.
    for (pid_t pid : AdoptedProcesses(desktop_ ? desktop_->ServerPid() : 0)) {
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    desktop_.reset();
  }

  // The user's environment: drive C holds C:\FULL, a directory that is not
  // empty; drive D is the distribution, its disks D:\DISK1 and D:\DISK2.
  std::vector<std::string> Environment() const {
    return {"PATH=/usr/bin:/bin", "TMP=" + HostForm(dir_ / "tmp"), "HOME=" + dir_ / "home",
            "OS2_DRIVE_C=" + dir_ / "c", "OS2_DRIVE_D=" + dir_ / "dist",
            "DISPLAY=" + desktop_->Display(), "LANG=C", "QT_QPA_PLATFORM=xcb",
            // No session bus: libdbus would try to start one on the display.
            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"};
  }

  // Runs QUBINST1 from disk 1; it ends once it has started the session,
  // whose output goes on into the same files. The main window is the first
  // window of the message boxes' title.
  void StartInstallation() {
    ChildRun run{dir_ / "dist/disk1/QUBINST1", {"QUBINST1"}, Environment(), dir_.path(), ""};
    fs::create_directories(dir_ / "session");
    const ChildResult started = RunChild(run, dir_ / "session");
    ASSERT_EQ(started.status, 0) << started.out << started.err;
    ASSERT_FALSE(desktop_->WaitForNewWindow(kBoxTitle, seen_).empty()) << "no main window appeared";
  }

  // What the installer's session wrote on its error stream.
  std::string SessionErrors() const { return ReadFile(dir_ / "session/child.err"); }

  // Waits for the installer's session to end and gives its status (the
  // installer's own: the command processor returns it), -1 on time-out.
  int SessionStatus(int timeout_s = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
    while (std::chrono::steady_clock::now() < deadline) {
      for (pid_t pid : AdoptedProcesses(desktop_->ServerPid())) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid && WIFEXITED(status)) return WEXITSTATUS(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

  // Waits for the next new window of that title; "" (with a failure) when
  // none came.
  std::string Next(const char* title, const char* what, int timeout_s = 30) {
    const std::string window = desktop_->WaitForNewWindow(title, seen_, timeout_s);
    EXPECT_FALSE(window.empty()) << "no " << what << " appeared";
    return window;
  }

  // Waits for the next new window of that title, focuses it and presses keys.
  void Answer(const char* title, const char* what, const std::string& keys) {
    const std::string window = Next(title, what);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(desktop_->Focus(window)) << what;
    ASSERT_TRUE(desktop_->Key(keys)) << what;
  }

  // Starts the installation and takes every default up to the copy: Enter
  // through welcome, the target directory, its create question and the
  // components.
  void InstallWithTheDefaults() {
    ASSERT_NO_FATAL_FAILURE(StartInstallation());
    ASSERT_NO_FATAL_FAILURE(Answer(kWelcomeTitle, "welcome dialog", "Return"));
    ASSERT_NO_FATAL_FAILURE(Answer(kDialogTitle, "target directory dialog", "Return"));
    ASSERT_NO_FATAL_FAILURE(Answer(kBoxTitle, "question to create C:\\QUB13", "Return"));
    ASSERT_NO_FATAL_FAILURE(Answer(kDialogTitle, "components dialog", "Return"));
  }

  // Waits for the copy dialog and then for the insert-disk dialog, which
  // asks for disk 2 once disk 1 is done, and types disk 2's path over the
  // one its field shows.
  void GiveDisk2WhenAsked() {
    ASSERT_FALSE(desktop_->WaitForNewWindow(kDialogTitle, seen_).empty()) << "no copy dialog";
    const std::string insert = desktop_->WaitForNewWindow(kDialogTitle, seen_, 60);
    ASSERT_FALSE(insert.empty()) << "no insert-disk dialog appeared";
    ASSERT_TRUE(desktop_->Focus(insert));
    ASSERT_TRUE(desktop_->Key("ctrl+a"));
    ASSERT_TRUE(desktop_->Type(HostForm(dir_ / "dist/disk2")));
    ASSERT_TRUE(desktop_->Key("Return"));
  }

  // Clicks a control of a dialog at the fraction (fx, fy) of its extent
  // (0.5, 0.5: its middle), dx pixels to the right of that. The dialog and
  // the control are given in the dialog's units as its resource gives them;
  // on a server without a window manager the client area is the dialog,
  // so its size in pixels over its size in units is the size of a unit.
  void ClickControl(const std::string& dialog, Units size, Units control, double fx = 0.5,
                    double fy = 0.5, int dx = 0) {
    const XRect client = desktop_->ClientRect(dialog);
    ASSERT_GT(client.width, 0) << "dialog " << dialog << " has no client area";
    const double unitX = client.width / size.width, unitY = client.height / size.height;
    const int x = static_cast<int>((control.x + fx * control.width) * unitX) + dx;
    const int y = static_cast<int>((control.y + fy * control.height) * unitY);
    ASSERT_TRUE(desktop_->Click(dialog, x, y)) << "click at (" << x << ", " << y << ")";
  }

  // Clicks the last button of a message box, the one in its bottom right
  // corner: a point this far inside the corner lies past the style's
  // margins, within any button the box's font makes.
  void ClickLastButtonOfBox(const std::string& box) {
    const int kInsideRight = 20, kInsideBottom = 16;
    const XRect client = desktop_->ClientRect(box);
    ASSERT_GT(client.width, 0) << "box " << box << " has no client area";
    ASSERT_TRUE(desktop_->Click(box, client.width - kInsideRight, client.height - kInsideBottom));
  }

  // The product's files in the target directory are the sample's, byte for
  // byte: those of the groups chosen; the others are not there.
  void ExpectInstalled(const std::string& target, const std::vector<const char*>& files,
                       const std::vector<const char*>& absent = {}) {
    for (const char* file : files)
      EXPECT_EQ(ReadFile(target + "/" + file), ReadFile(std::string(SAMPLE_DIR "/qub13/") + file))
          << file;
    for (const char* file : absent) EXPECT_FALSE(fs::exists(target + "/" + file)) << file;
  }

  const int screenWidth_ = 1024, screenHeight_ = 768;
  const bool windowManager_ = false;
  TempDir dir_;
  std::unique_ptr<XDesktop> desktop_;
  std::set<std::string> seen_;
};

TEST_F(InstallOnX, InstallsFromTwoDisksByKeyboard) {
  ASSERT_NO_FATAL_FAILURE(InstallWithTheDefaults());
  ASSERT_NO_FATAL_FAILURE(GiveDisk2WhenAsked());
  ASSERT_NO_FATAL_FAILURE(Answer(kBoxTitle, "success box", "Return"));
  ASSERT_NO_FATAL_FAILURE(Answer(kBoxTitle, "README box", "Return"));
  EXPECT_EQ(SessionStatus(), 0) << SessionErrors();

  const std::string target = dir_ / "c/QUB13";
  for (const char* file : kProductFiles)
    EXPECT_EQ(ReadFile(target + "/" + file), ReadFile(std::string(SAMPLE_DIR "/qub13/") + file))
        << file;
  for (const char* leftover : {"HLPQUB.A01", "HLPQUB.A02", "HLPQUB.AR_"})
    EXPECT_FALSE(fs::exists(target + "/" + leftover)) << leftover;
  // The list file's copy: every line of the list file, then its own name.
  const std::string list = ReadFile(dir_ / "tmp/qubinst.tmp");
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(ReadFile(target + "/qubinst.tmp"), list + "qubinst.tmp");
}

// Esc on the copy dialog as soon as it shows, before its copy starts.
TEST_F(InstallOnX, CancelOnTheCopyDialogEndsWithTheCancelledNotice) {
  ASSERT_NO_FATAL_FAILURE(InstallWithTheDefaults());
  ASSERT_NO_FATAL_FAILURE(Answer(kDialogTitle, "copy dialog", "Escape"));
  ASSERT_NO_FATAL_FAILURE(Answer(kBoxTitle, "cancel question", "Return"));  // Yes
  ASSERT_NO_FATAL_FAILURE(Answer(kDialogTitle, "cancelled notice", "Return"));
  EXPECT_EQ(SessionStatus(), 0) << SessionErrors();
  EXPECT_FALSE(fs::exists(dir_ / "c/QUB13/QUB.HLP"));
}

// Esc when disk 2 is asked for: disk 1 is copied, the split help file
// waits for its second part and is never joined.
TEST_F(InstallOnX, CancelHalfwayThroughTheCopyEndsWithTheCancelledNotice) {
  ASSERT_NO_FATAL_FAILURE(InstallWithTheDefaults());
  ASSERT_FALSE(desktop_->WaitForNewWindow(kDialogTitle, seen_).empty()) << "no copy dialog";
  const std::string insert = desktop_->WaitForNewWindow(kDialogTitle, seen_, 60);
  ASSERT_FALSE(insert.empty()) << "no insert-disk dialog appeared";
  ASSERT_TRUE(desktop_->Focus(insert));
  ASSERT_TRUE(desktop_->Key("Escape"));
  ASSERT_NO_FATAL_FAILURE(Answer(kBoxTitle, "cancel question", "Return"));  // Yes
  ASSERT_NO_FATAL_FAILURE(Answer(kDialogTitle, "cancelled notice", "Return"));
  EXPECT_EQ(SessionStatus(), 0) << SessionErrors();

  const std::string target = dir_ / "c/QUB13";
  EXPECT_EQ(ReadFile(target + "/QUB.EXE"), ReadFile(SAMPLE_DIR "/qub13/QUB.EXE"));
  for (const char* missing : {"QUB.HLP", "HLPQUB.AR_", "EXAMPLES/HELLO.QUB"})
    EXPECT_FALSE(fs::exists(target + "/" + missing)) << missing;
}

// A damaged archive on disk 2: the error notice comes in place of the
// success box, Return dismisses it and the installer ends with 8. The
// damaged member's file is not in the target; what came before it is whole.
TEST_F(InstallOnX, DamagedArchiveOnDisk2EndsWithTheErrorNoticeAndStatus8) {
  ASSERT_TRUE(DamageMember(dir_ / "dist/disk2/EX_SAMPL.AR_", "EXAMPLES\\SQUARES.QUB"));
  ASSERT_NO_FATAL_FAILURE(InstallWithTheDefaults());
  ASSERT_NO_FATAL_FAILURE(GiveDisk2WhenAsked());
  ASSERT_NO_FATAL_FAILURE(Answer(kDialogTitle, "error notice", "Return"));
  EXPECT_EQ(SessionStatus(), 8) << SessionErrors();
  const std::string errors = SessionErrors();
  EXPECT_TRUE(errors.find("\nCRC error\n") != std::string::npos ||
              errors.find("\nBad table\n") != std::string::npos)
      << errors;

  const std::string target = dir_ / "c/QUB13";
  EXPECT_FALSE(fs::exists(target + "/EXAMPLES/SQUARES.QUB"));
  for (const char* file : {"QUB.EXE", "README.TXT", "QUB.HLP", "EXAMPLES/HELLO.QUB"})
    EXPECT_EQ(ReadFile(target + "/" + file), ReadFile(std::string(SAMPLE_DIR "/qub13/") + file))
        << file;
  for (const char* leftover : {"HLPQUB.A01", "HLPQUB.A02", "HLPQUB.AR_"})
    EXPECT_FALSE(fs::exists(target + "/" + leftover)) << leftover;
}

// Qt's options on the command line are arguments like any other: with them
// the installer ends at once with 0 and shows nothing, though the list file
// is the one it starts from (as the other tests show) and the X server is
// there.
TEST_F(InstallOnX, QtOptionsOnTheCommandLineEndTheInstallerAtOnce) {
  const std::string list = dir_ / "tmp/qubinst.tmp";
  WriteFile(list, HostForm(dir_ / "tmp") + "\\\n" + HostForm(dir_ / "dist/disk1") + "\\\n");
  const std::vector<std::vector<std::string>> argumentLists = {
      {"-reverse", "qubinst", HostForm(list)},
      {"qubinst", HostForm(list), "-style", "fusion"},
      {"-display", desktop_->Display(), "qubinst", HostForm(list)},
      {"-platform", "offscreen", "-qwindowtitle", "Setup", "qubinst", HostForm(list)},
  };
  for (const std::vector<std::string>& arguments : argumentLists) {
    // A wizard that starts waits for the user until the time-out ends it.
    ChildRun run{
        "/usr/bin/timeout", {"timeout", "30", INSTALLER_PATH}, Environment(), dir_.path(), ""};
    run.argv.insert(run.argv.end(), arguments.begin(), arguments.end());
    const ChildResult result = RunChild(run, dir_.path());
    EXPECT_EQ(result.status, 0) << arguments.front();
    EXPECT_EQ(result.out + result.err, "") << arguments.front();
  }
}

// The dialogs' sizes and the controls that the mouse run clicks, in the
// dialogs' units, as the installer's resources give them.
const Units kWelcome = {0, 0, 211, 190}, kInstallNow = {32, 146, 56, 12};
const Units kPathDialog = {0, 0, 232, 132}, kPathField = {13, 68, 201, 12},
            kPathOk = {58, 97, 40, 12};
const Units kComponents = {0, 0, 314, 174}, kQubBox = {17, 42, 57, 12}, kHelpBox = {17, 57, 57, 12},
            kExamplesBox = {17, 72, 57, 12}, kInstall = {167, 134, 68, 12};
const Units kInsertDisk = {0, 0, 183, 116}, kDiskField = {10, 58, 153, 14},
            kDiskOk = {28, 81, 40, 12};

// The whole installation with the mouse: every button is clicked, the
// check boxes are ticked and unticked by clicks, and the path field takes
// the caret where it is clicked. Only the texts are typed.
TEST_F(InstallOnX, InstallsFromTwoDisksByMouse) {
  // An empty directory: no question to create it.
  fs::create_directories(dir_ / "c/MOUSE/QUB13");
  ASSERT_NO_FATAL_FAILURE(StartInstallation());
  const std::string welcome = Next(kWelcomeTitle, "welcome dialog");
  ASSERT_NO_FATAL_FAILURE(ClickControl(welcome, kWelcome, kInstallNow));

  // The field shows C:\QUB13 with the caret at its end; a click at its left
  // edge puts the caret before the drive, so that C:\ is deleted and
  // C:\MOUSE\ typed in its place.
  const std::string path = Next(kDialogTitle, "target directory dialog");
  ASSERT_NO_FATAL_FAILURE(ClickControl(path, kPathDialog, kPathField, 0, 0.5, 3));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(desktop_->Key("Delete"));
  ASSERT_TRUE(desktop_->Type("C:\\MOUSE\\"));
  ASSERT_NO_FATAL_FAILURE(ClickControl(path, kPathDialog, kPathOk));

  // With every box unticked, the boxes' link finds nothing to install and
  // disables "install", so that its click does nothing; ticked again, the
  // link enables it. The examples stay unticked.
  const std::string components = Next(kDialogTitle, "components dialog");
  for (const Units& box : {kQubBox, kHelpBox, kExamplesBox})
    ASSERT_NO_FATAL_FAILURE(ClickControl(components, kComponents, box, 0.25));
  ASSERT_NO_FATAL_FAILURE(ClickControl(components, kComponents, kInstall));
  for (const Units& box : {kQubBox, kHelpBox})
    ASSERT_NO_FATAL_FAILURE(ClickControl(components, kComponents, box, 0.25));
  ASSERT_NO_FATAL_FAILURE(ClickControl(components, kComponents, kInstall));

  ASSERT_FALSE(Next(kDialogTitle, "copy dialog").empty());
  const std::string insert = Next(kDialogTitle, "insert-disk dialog", 60);
  ASSERT_FALSE(insert.empty());
  ASSERT_NO_FATAL_FAILURE(ClickControl(insert, kInsertDisk, kDiskField));
  ASSERT_TRUE(desktop_->Key("ctrl+a"));
  ASSERT_TRUE(desktop_->Type("D:\\DISK2"));
  ASSERT_NO_FATAL_FAILURE(ClickControl(insert, kInsertDisk, kDiskOk));

  for (const char* box : {"success box", "README box"}) {
    const std::string window = Next(kBoxTitle, box);
    ASSERT_FALSE(window.empty());
    ASSERT_NO_FATAL_FAILURE(ClickLastButtonOfBox(window));
  }
  EXPECT_EQ(SessionStatus(), 0) << SessionErrors();
  ExpectInstalled(dir_ / "c/MOUSE/QUB13", {"QUB.EXE", "README.TXT", "QUB.HLP"},
                  {"EXAMPLES/HELLO.QUB", "EXAMPLES/SQUARES.QUB"});
}

// A window on a path through the installer: it opens, or after a box of its
// own comes back, with the keyboard focus, so that the keys then pressed act
// on it.
struct FocusStep {
  const char* title;
  const char* what;
  std::vector<std::string> keys;
  std::string text = "";  // typed over the field's text before the keys
  int back = -1;          // the earlier step whose window comes back, or -1
};

struct FocusPath {
  const char* name;
  std::vector<FocusStep> steps;
};

// Each path goes through places where one modal window ends and the next
// opens at once: a warning ending into a notice, a question ending into a
// dialog, a box ending into the next box and back into its dialog, the
// copy dialog ending into the success box.
const FocusPath kFocusPaths[] = {
    {"ExitSetupInTheNotEmptyWarning",
     {{kWelcomeTitle, "welcome dialog", {"Escape"}},
      {kBoxTitle, "cancel question", {"Escape"}},  // No
      {kWelcomeTitle, "welcome dialog, back", {"Return"}, "", 0},
      {kDialogTitle, "target directory dialog", {"Return"}, "C:\\FULL"},
      {kDialogTitle, "not-empty warning", {"Escape"}},  // exit Setup
      {kDialogTitle, "cancelled notice", {"Return"}}}},
    {"ExitSetupInTheNotEmptyWarningOfTheChange",
     {{kWelcomeTitle, "welcome dialog", {"Return"}},
      {kDialogTitle, "target directory dialog", {"Return"}},
      {kBoxTitle, "question to create C:\\QUB13", {"Return"}},
      // From "install" past "exit" to "change".
      {kDialogTitle, "components dialog", {"Tab", "Tab", "space"}},
      {kDialogTitle, "target directory dialog of the change", {"Return"}, "C:\\FULL"},
      {kDialogTitle, "not-empty warning", {"Escape"}},
      {kDialogTitle, "cancelled notice", {"Return"}}}},
    {"YesToTheCancelQuestion",
     {{kWelcomeTitle, "welcome dialog", {"Return"}},
      {kDialogTitle, "target directory dialog", {"Return"}},
      {kBoxTitle, "question to create C:\\QUB13", {"Return"}},
      {kDialogTitle, "components dialog", {"Escape"}},
      {kBoxTitle, "cancel question", {"Return"}},  // Yes
      {kDialogTitle, "cancelled notice", {"Return"}}}},
    {"WrongDisksThenTheRightOne",
     {{kWelcomeTitle, "welcome dialog", {"Return"}},
      {kDialogTitle, "target directory dialog", {"Return"}},
      {kBoxTitle, "question to create C:\\QUB13", {"Return"}},
      {kDialogTitle, "components dialog", {"Return"}},
      {kDialogTitle, "copy dialog", {}},
      {kDialogTitle, "insert-disk dialog", {"Return"}, "D:\\NOWHERE"},
      {kBoxTitle, "box of a path that does not exist", {"Return"}},
      {kBoxTitle, "wrong-disk box", {"Return"}},
      {kDialogTitle, "insert-disk dialog, back", {"Return"}, "D:\\DISK1", 5},
      {kBoxTitle, "wrong-disk box for disk 1", {"Return"}},
      {kDialogTitle, "insert-disk dialog, back again", {"Return"}, "D:\\DISK2", 5},
      {kBoxTitle, "success box", {"Return"}},
      {kBoxTitle, "README box", {"Return"}}}},
};

struct FocusRun {
  std::string name;
  const FocusPath* path;
  bool windowManager;
};

void PrintTo(const FocusRun& run, std::ostream* out) { *out << run.name; }

std::vector<FocusRun> FocusRuns() {
  std::vector<FocusRun> runs;
  for (const FocusPath& path : kFocusPaths)
    for (bool windowManager : {false, true})
      runs.push_back({std::string(path.name) + (windowManager ? "UnderAWindowManager" : ""), &path,
                      windowManager});
  return runs;
}

class FocusOnX : public InstallOnX, public testing::WithParamInterface<FocusRun> {};

// Nothing gives a window the focus but the installer itself.
TEST_P(FocusOnX, EachWindowTakesTheFocusAndTheKeys) {
  if (GetParam().windowManager) {
    ASSERT_TRUE(desktop_->StartWindowManager()) << "openbox did not start";
  }
  ASSERT_NO_FATAL_FAILURE(StartInstallation());
  std::vector<std::string> windows;
  for (const FocusStep& step : GetParam().path->steps) {
    const std::string window =
        step.back >= 0 ? windows.at(step.back) : Next(step.title, step.what, 60);
    ASSERT_FALSE(window.empty());
    windows.push_back(window);
    ASSERT_TRUE(desktop_->WaitForFocus(window))
        << step.what << " has not got the focus; " << desktop_->FocusedWindow() << " has";
    if (!step.text.empty()) {
      ASSERT_TRUE(desktop_->Key("ctrl+a")) << step.what;
      ASSERT_TRUE(desktop_->Type(step.text)) << step.what;
    }
    for (const std::string& key : step.keys) ASSERT_TRUE(desktop_->Key(key)) << step.what;
  }
  EXPECT_EQ(SessionStatus(), 0) << SessionErrors();
}

INSTANTIATE_TEST_SUITE_P(Paths, FocusOnX, testing::ValuesIn(FocusRuns()), CaseName());

// Under a window manager, on the smallest screen the installer is made
// for: each window's frame with its title bar has the size and place that
// the installer gives the window, and every window lies inside the screen.
class InstallUnderAWindowManager : public InstallOnX {
 protected:
  InstallUnderAWindowManager() : InstallOnX(640, 480, true) {}

  // A dialog's outer rectangle in pixels from its size in the units of the
  // application font, Liberation Sans 12 pixels high on this screen: its
  // character is 6 + 2 by 14 + 1 pixels, so a unit is 8 / 4 pixels across
  // and 15 / 8 down (to the nearest pixel, halves up). Centred across, three
  // quarters of the free height above it.
  XRect Centred(int widthUnits, int heightUnits) const {
    const int w = 2 * widthUnits, h = (heightUnits * 15 + 4) / 8;
    return XRect{(screenWidth_ - w) / 2, (screenHeight_ - h) / 4 * 3, w, h};
  }

  // Waits for the next new window of that title and for the window manager
  // to frame it as expected; gives its id.
  std::string FramedWindow(const char* title, const char* what, const XRect& expected,
                           int timeout_s = 30) {
    const std::string window = Next(title, what, timeout_s);
    if (window.empty()) return window;
    XRect frame;
    for (int tries = 0; tries < 50 && !((frame = desktop_->FrameRect(window)) == expected); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(frame, expected) << what;
    return window;
  }

  // A message box, which Qt places: inside the screen, with a frame.
  std::string BoxInsideTheScreen(const char* what) {
    const std::string box = Next(kBoxTitle, what);
    if (box.empty()) return box;
    const XRect frame = desktop_->FrameRect(box);
    EXPECT_FALSE(frame == desktop_->ClientRect(box)) << what << " has no frame";
    EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= screenWidth_ &&
                frame.y + frame.height <= screenHeight_)
        << what << ": " << frame;
    return box;
  }

  void Press(const std::string& window, const char* what, const std::string& keys) {
    ASSERT_FALSE(window.empty()) << what;
    ASSERT_TRUE(desktop_->Focus(window)) << what;
    ASSERT_TRUE(desktop_->Key(keys)) << what;
  }
};

TEST_F(InstallUnderAWindowManager, DialogsShowAtTheirSizeAndPlaceWithTheirFrames) {
  ASSERT_NO_FATAL_FAILURE(StartInstallation());
  const std::string welcome = FramedWindow(kWelcomeTitle, "welcome dialog", Centred(211, 190));
  // Its size is fixed: the window manager offers no maximize.
  EXPECT_EQ(desktop_->Property(welcome, "_NET_WM_ALLOWED_ACTIONS").find("MAXIMIZE"),
            std::string::npos)
      << desktop_->Property(welcome, "_NET_WM_ALLOWED_ACTIONS");
  ASSERT_NO_FATAL_FAILURE(Press(welcome, "welcome dialog", "Return"));
  ASSERT_NO_FATAL_FAILURE(
      Press(FramedWindow(kDialogTitle, "target directory dialog", Centred(232, 132)),
            "target directory dialog", "Return"));
  ASSERT_NO_FATAL_FAILURE(Press(BoxInsideTheScreen("question to create C:\\QUB13"),
                                "question to create C:\\QUB13", "Return"));
  ASSERT_NO_FATAL_FAILURE(Press(FramedWindow(kDialogTitle, "components dialog", Centred(314, 174)),
                                "components dialog", "Return"));

  // The copy dialog has no title bar and so no frame; it places itself an
  // eighth of the free width from the left.
  const XRect centredCopy = Centred(180, 108);
  FramedWindow(kDialogTitle, "copy dialog",
               XRect{(screenWidth_ - centredCopy.width) / 8, centredCopy.y, centredCopy.width,
                     centredCopy.height});
  const std::string insert =
      FramedWindow(kDialogTitle, "insert-disk dialog", Centred(183, 116), 60);
  ASSERT_FALSE(insert.empty());
  ASSERT_TRUE(desktop_->Focus(insert));
  ASSERT_TRUE(desktop_->Key("ctrl+a"));
  ASSERT_TRUE(desktop_->Type(HostForm(dir_ / "dist/disk2")));
  ASSERT_TRUE(desktop_->Key("Return"));

  ASSERT_NO_FATAL_FAILURE(Press(BoxInsideTheScreen("success box"), "success box", "Return"));
  ASSERT_NO_FATAL_FAILURE(Press(BoxInsideTheScreen("README box"), "README box", "Return"));
  EXPECT_EQ(SessionStatus(), 0) << SessionErrors();
  const std::string target = dir_ / "c/QUB13";
  for (const char* file : kProductFiles)
    EXPECT_EQ(ReadFile(target + "/" + file), ReadFile(std::string(SAMPLE_DIR "/qub13/") + file))
        << file;
}

}  // namespace
