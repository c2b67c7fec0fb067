// The layer's command processor.
#include "platform/os/cmdproc.h"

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
  if (line.size() < 4 || strncasecmp(line.c_str(), "cd", 2) != 0 || !IsBlank(line[2]))
    return false;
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

// Starts the program that the line's first word names and waits for it;
// false when there is no such program file.
bool RunProgram(const std::vector<std::string>& words, int& status) {
  std::string program;
  struct stat st;
  if (!HostToLinuxPath(words[0].c_str(), program) || stat(program.c_str(), &st) != 0 ||
      !S_ISREG(st.st_mode))
    return false;
  if (EndsWithExe(words[0]) && !(st.st_mode & S_IXUSR) &&
      chmod(program.c_str(), (st.st_mode & 07777) | S_IXUSR) != 0)
    Report("cannot make executable", words[0]);

  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  fflush(nullptr);
  pid_t child = fork();
  if (child < 0) {
    Report("cannot start", words[0]);
    status = 1;
    return true;
  }
  if (child == 0) {
    execv(program.c_str(), argv.data());
    fprintf(stderr, "cmd: cannot start: %s (%s)\n", words[0].c_str(), strerror(errno));
    _exit(127);
  }
  int wait_status = 0;
  while (waitpid(child, &wait_status, 0) < 0 && errno == EINTR) {
  }
  status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return true;
}

}  // namespace

int RunCommandProcessor(const char* inputs) {
  const std::string text = Trimmed(inputs ? inputs : "");
  if (text.size() < 3 || text[0] != '/' || std::toupper(static_cast<unsigned char>(text[1])) != 'C' ||
      !IsBlank(text[2])) {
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
  char* raw = nullptr;
  size_t capacity = 0;
  while (getline(&raw, &capacity, f) >= 0) lines.push_back(Trimmed(raw));
  free(raw);
  fclose(f);

  unsetenv(kCurrentDriveVariable);
  int status = 0;
  for (const std::string& line : lines) {
    std::string path;
    if (line.empty()) continue;
    if (IsDriveLine(line)) {
      ChangeDrive(line[0]);
    } else if (IsCdLine(line, path)) {
      ChangeDirectory(path);
    } else if (!RunProgram(Words(line), status)) {
      Report("not a command", line);
    }
  }
  return status;
}
