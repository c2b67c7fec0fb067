#include "tests/support/x_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "";
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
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
    _exit(127);
  }
  close(fds[1]);
  if (server_ > 0) {
    const std::string number = ReadDisplayNumber(fds[0], 20000);
    if (!number.empty()) display_ = ":" + number;
  }
  close(fds[0]);
}

XDesktop::~XDesktop() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

bool XDesktop::Xdotool(const std::vector<std::string>& args, std::string* out) {
  ChildRun run;
  run.program = "/usr/bin/xdotool";
  run.argv = {"xdotool"};
  run.argv.insert(run.argv.end(), args.begin(), args.end());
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
