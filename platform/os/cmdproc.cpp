// The layer's command processor.
#include "platform/os/cmdproc.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/hostfs.h"
#include "platform/os/names.h"

namespace {

// The longest line of a command file, its line end not counted. The
// starter's lines stay far below it.
constexpr size_t kLongestLine = 1024;

// The most bytes of a command file that are read. A command file of the
// installer holds a few lines; a file that never ends (a pipe that is fed
// without end) is not held in memory.
constexpr size_t kLargestFile = 1 << 20;

// The status of a run in which a program line's program could not be
// started: the shells' "command not found".
constexpr int kNotStarted = 127;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && (IsBlank(text[end - 1]) || text[end - 1] == '\r' || text[end - 1] == '\n'))
    --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  for (size_t i = 0; i < line.size();) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

void Report(const char* what, const std::string& text) {
  fprintf(stderr, "cmd: %s: %s\n", what, text.c_str());
}

bool IsDriveLine(const std::string& line) {
  return line.size() == 2 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':';
}

// "cd PATH": the path after "cd" (either case) and its blanks.
bool IsCdLine(const std::string& line, std::string& path) {
  if (line.size() < 4 || strncasecmp(line.c_str(), "cd", 2) != 0 || !IsBlank(line[2])) return false;
  path = Trimmed(line.substr(3));
  return !path.empty();
}

void ChangeDrive(char letter) {
  std::string dir;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (!HostDriveDirectory(upper, dir)) {
    Report("no such drive", std::string(1, upper) + ":");
    return;
  }
  if (chdir(dir.c_str()) != 0) {
    Report("cannot change to drive", std::string(1, upper) + ": (" + strerror(errno) + ")");
    return;
  }
  setenv(kCurrentDriveVariable, std::string(1, upper).c_str(), 1);
}

void ChangeDirectory(const std::string& path) {
  std::string host = path;
  const char drive = HostCurrentDrive();
  if ((path[0] == '\\' || path[0] == '/') && drive) host = std::string(1, drive) + ":" + path;
  std::string linux_path;
  if (!HostToLinuxPath(host.c_str(), linux_path) || chdir(linux_path.c_str()) != 0)
    Report("cannot change to directory", path);
}

// Starts the program that the program line's first word names, with the
// line's words as its arguments, and waits for it; false, reported, when
// there is no such program file or it cannot be started. A failed execv is
// told through a close-on-exec pipe, so that a program's own status 127 is
// not taken for a failed start.
bool RunProgram(const std::string& line, int& status) {
  const std::vector<std::string> words = Words(line);
  std::string program;
  struct stat st;
  if (!HostToLinuxPath(words[0].c_str(), program) || stat(program.c_str(), &st) != 0 ||
      !S_ISREG(st.st_mode)) {
    Report("not a command", line);
    return false;
  }
  if (EndsWithExe(words[0]) && !(st.st_mode & S_IXUSR) &&
      chmod(program.c_str(), (st.st_mode & 07777) | S_IXUSR) != 0)
    Report("cannot make executable", words[0]);

  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  int exec_result[2];
  if (pipe2(exec_result, O_CLOEXEC) != 0) {
    Report("cannot start", words[0] + " (" + strerror(errno) + ")");
    return false;
  }
  fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    const std::string reason = strerror(errno);
    close(exec_result[0]);
    close(exec_result[1]);
    Report("cannot start", words[0] + " (" + reason + ")");
    return false;
  }
  if (child == 0) {
    close(exec_result[0]);
    execv(program.c_str(), argv.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t told = write(exec_result[1], &error, sizeof error);
    _exit(127);
  }
  close(exec_result[1]);
  int exec_error = 0;
  ssize_t got;
  do got = read(exec_result[0], &exec_error, sizeof exec_error);
  while (got < 0 && errno == EINTR);
  close(exec_result[0]);
  int wait_status = 0;
  while (waitpid(child, &wait_status, 0) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof exec_error)) {
    Report("cannot start", words[0] + " (" + strerror(exec_error) + ")");
    return false;
  }
  status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return true;
}

// Reads the command file's lines, each trimmed. False, reported with the
// file's name, when the file cannot be read to its end, is longer than
// kLargestFile, or a line holds a NUL byte or is longer than kLongestLine: a
// file that never ends a line (a device, a file of NUL bytes) or never ends
// at all is not read forever.
bool ReadLines(FILE* f, const std::string& file, std::vector<std::string>& lines) {
  auto refuse = [&](const std::string& what) {
    Report(what.c_str(), file);
    return false;
  };
  std::string line;
  size_t bytes = 0;  // as read: a line end of CR LF counts one
  for (int c; (c = getc(f)) != EOF;) {
    if (++bytes > kLargestFile) {
      return refuse("command file longer than " + std::to_string(kLargestFile) + " bytes");
    } else if (c == '\n') {
      lines.push_back(Trimmed(line));
      line.clear();
    } else if (c == '\0') {
      return refuse("NUL byte in line " + std::to_string(lines.size() + 1) + " of command file");
    } else if (line.size() == kLongestLine) {
      return refuse("line " + std::to_string(lines.size() + 1) + " longer than " +
                    std::to_string(kLongestLine) + " characters in command file");
    } else {
      line += static_cast<char>(c);
    }
  }
  if (ferror(f)) return refuse("cannot read command file");
  if (!line.empty()) lines.push_back(Trimmed(line));
  return true;
}

}  // namespace

int RunCommandProcessor(const char* inputs) {
  const std::string text = Trimmed(inputs ? inputs : "");
  if (text.size() < 3 || text[0] != '/' ||
      std::toupper(static_cast<unsigned char>(text[1])) != 'C' || !IsBlank(text[2])) {
    Report("expected", "/C FILE");
    return 1;
  }
  const std::string file = Trimmed(text.substr(3));
  // The whole file is read first, so that no program inherits it open.
  FILE* f = host_fopen(file.c_str(), "r");
  if (!f) {
    Report("cannot read command file", file);
    return 1;
  }
  std::vector<std::string> lines;
  const bool read = ReadLines(f, file, lines);
  fclose(f);
  if (!read) return 1;

  unsetenv(kCurrentDriveVariable);
  int status = 0;
  bool all_started = true;
  for (const std::string& line : lines) {
    std::string path;
    if (line.empty()) continue;
    if (IsDriveLine(line)) {
      ChangeDrive(line[0]);
    } else if (IsCdLine(line, path)) {
      ChangeDirectory(path);
    } else if (!RunProgram(line, status)) {
      all_started = false;
    }
  }
  return all_started ? status : kNotStarted;
}
