/*
 * Starts an X server and, on request, openbox as child processes, and drives them through short
 * runs of X client programs. The constructor fills display_ once Xvfb has reported its number over
 * a pipe, and the window manager and the clients get their DISPLAY from it. Queries and user input
 * go through XClient, which runs one program to its end with RunChild. The waiting calls repeat
 * such runs, with pauses, until a steady-clock deadline. Windows are known by the id text that
 * xdotool prints.
 */
#include "tests/support/x_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"

namespace {

// Reads what Xvfb writes on its display fd: the display number and a line
// end, once it accepts connections.
std::string ReadDisplayNumber(int fd, int timeout_ms) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // The number may arrive in pieces, so reading goes on until the line end that completes it.
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "";
    pollfd p{fd, POLLIN, 0};
    // A time-out or an interrupted poll goes back to the top, where the time left is worked out
    // anew; the deadline therefore stays fixed.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // End of file here means the write end was closed before a whole line came, as when Xvfb could
    // not be executed.
    if (n <= 0) return "";
    text.append(buffer, static_cast<size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

XDesktop::XDesktop(const std::string& scratch_dir, int width, int height) : scratch_(scratch_dir) {
  int fds[2];
  if (pipe(fds) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ = fork();
  if (server_ == 0) {
    close(fds[0]);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  // The parent's copy of the write end must go before reading: while it is open, a server that
  // dies early gives no end of file, and the wait would last the full 20 seconds.
  close(fds[1]);
  if (server_ > 0) {
    const std::string number = ReadDisplayNumber(fds[0], 20000);
    if (!number.empty()) display_ = ":" + number;
  }
  close(fds[0]);
}

XDesktop::~XDesktop() {
  // The window manager goes first, while the server it is a client of still runs.
  for (pid_t pid : {windowManager_, server_}) {
    // Ids of 0 or below mean that nothing was started; kill would take them as a process group or
    // as every process it may signal.
    if (pid <= 0) continue;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
}

bool XDesktop::StartWindowManager() {
  if (!Ok() || windowManager_ > 0) return false;
  // A home below the scratch directory keeps the user's own openbox settings out of the test.
  const std::string home = scratch_ + "/wm-home";
  mkdir(home.c_str(), 0700);
  windowManager_ = fork();
  if (windowManager_ == 0) {
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    execlp("openbox", "openbox", static_cast<char*>(nullptr));
    _exit(127);
  }
  if (windowManager_ < 0) return false;
  // A window manager announces itself on the root window once it runs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    std::string answer;
    // The text is checked as well as the status, because xprop can succeed while reporting that
    // the property is not found.
    if (XClient("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, &answer) &&
        answer.find("window id") != std::string::npos)
      return true;
    if (waitpid(windowManager_, nullptr, WNOHANG) == windowManager_) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

bool XDesktop::XClient(const std::string& program, const std::vector<std::string>& args,
                       std::string* out) {
  ChildRun run;
  run.program = "/usr/bin/" + program;
  run.argv = {program};
  run.argv.insert(run.argv.end(), args.begin(), args.end());
  // This is the child's whole environment, so the test's own DISPLAY has no effect on it.
  run.env = {"DISPLAY=" + display_, "PATH=/usr/bin:/bin"};
  run.cwd = scratch_;
  const ChildResult result = RunChild(run, scratch_);
  if (out) *out = result.out;
  return result.status == 0;
}

std::string XDesktop::WaitForNewWindow(const std::string& title, std::set<std::string>& seen,
                                       int timeout_s) {
  // xdotool matches names as regular expressions, ignoring letter case:
  // it finds the candidates, and each one's name is then compared whole.
  std::string pattern;
  for (char c : title) {
    // Escapes the characters special in a regular expression: "Save (1)?" becomes "Save \(1\)\?".
    if (std::strchr(".^$*+?()[]{}|\\", c)) pattern += '\\';
    pattern += c;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  while (std::chrono::steady_clock::now() < deadline) {
    std::string ids;
    Xdotool({"search", "--onlyvisible", "--name", "^" + pattern + "$"}, &ids);
    std::istringstream lines(ids);
    std::string id, name;
    while (lines >> id) {
      // The name is compared with a line end added because xdotool prints one. A window that
      // closed since the search fails getwindowname and is passed over. Only a returned id enters
      // seen, so a window that takes the title later can still be found.
      if (seen.count(id) || !Xdotool({"getwindowname", id}, &name) || name != title + "\n")
        continue;
      seen.insert(id);
      return id;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}

bool XDesktop::Focus(const std::string& window) {
  return Xdotool({"windowfocus", "--sync", window});
}

bool XDesktop::Key(const std::string& keys) { return Xdotool({"key", "--delay", "50", keys}); }

bool XDesktop::Type(const std::string& text) { return Xdotool({"type", "--delay", "20", text}); }

bool XDesktop::Click(const std::string& window, int x, int y) {
  return Xdotool({"mousemove", "--sync", "--window", window, std::to_string(x), std::to_string(y),
                  "click", "1"});
}

std::string XDesktop::FocusedWindow() {
  std::string id;
  if (!Xdotool({"getwindowfocus"}, &id)) return "";
  return id.substr(0, id.find('\n'));
}

bool XDesktop::WaitForFocus(const std::string& window, int timeout_s) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  // Focus is looked at before the clock, so even a timeout_s of 0 checks once.
  while (FocusedWindow() != window) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

XRect XDesktop::ClientRect(const std::string& window) {
  // xwininfo gives the client area's place on the screen, whatever frame
  // the window manager put round it.
  std::string info;
  XRect rect;
  // A failed query gives the all-zero rectangle.
  if (!XClient("xwininfo", {"-id", window}, &info)) return rect;
  std::istringstream lines(info);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    // For "  Width: 640" the key is "  Width", indent included, and atoi skips the blank before
    // 640.
    const int value = std::atoi(line.c_str() + colon + 1);
    if (key.find("Absolute upper-left X") != std::string::npos) rect.x = value;
    if (key.find("Absolute upper-left Y") != std::string::npos) rect.y = value;
    if (key == "  Width") rect.width = value;
    if (key == "  Height") rect.height = value;
  }
  return rect;
}

std::string XDesktop::Property(const std::string& window, const std::string& name) {
  std::string answer;
  if (!XClient("xprop", {"-id", window, name}, &answer)) return "";
  const size_t equals = answer.find(" = ");
  if (equals == std::string::npos) return "";
  // Skips the three characters of " = " and stops at the first line end: in "P(T) = 12" equals is
  // 4 and the line end 9, so 9 - 4 - 3 = 2 characters are taken.
  return answer.substr(equals + 3, answer.find('\n') - equals - 3);
}

XRect XDesktop::FrameRect(const std::string& window) {
  XRect rect = ClientRect(window);
  // left, right, top, bottom
  const std::string extents = Property(window, "_NET_FRAME_EXTENTS");
  int left = 0, right = 0, top = 0, bottom = 0;
  // Without the property the text is empty, four numbers are not read, and the client area is
  // returned.
  if (std::sscanf(extents.c_str(), "%d , %d , %d , %d", &left, &right, &top, &bottom) != 4)
    return rect;
  // A 400x300 client at (10, 40) with extents 1, 1, 20, 5 gives a 402x325 frame at (9, 20).
  return XRect{rect.x - left, rect.y - top, rect.width + left + right, rect.height + top + bottom};
}
