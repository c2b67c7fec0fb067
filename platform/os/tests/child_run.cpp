#include "platform/os/tests/child_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "platform/os/tests/temp_dir.h"

ChildResult RunChild(const std::string& program, const std::vector<std::string>& argv) {
  ChildResult result;
  char err_path[] = "/tmp/qub_os_err_XXXXXX";
  int err_fd = mkstemp(err_path);
  if (err_fd < 0) return result;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    dup2(err_fd, 2);
    execv(program.c_str(), args.data());
    _exit(127);
  }
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child)
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  close(err_fd);
  result.err = ReadFile(err_path);
  unlink(err_path);
  return result;
}

std::vector<Record> ReadRecords(const std::string& path) {
  std::vector<Record> records;
  std::istringstream in(ReadFile(path));
  Record current;
  for (std::string line; std::getline(in, line);) {
    if (line == "--") {
      records.push_back(current);
      current = Record();
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "arg") current.args.push_back(value);
    else current.fields[key] = value;
  }
  return records;
}

std::vector<Record> WaitForRecords(const std::string& path, size_t count) {
  std::vector<Record> records;
  for (int i = 0; i < 600; ++i) {
    records = ReadRecords(path);
    if (records.size() >= count) break;
    usleep(100000);
  }
  return records;
}

std::string Rooted(const std::string& linux_path) {
  std::string host = linux_path;
  for (char& c : host)
    if (c == '/') c = '\\';
  return host;
}
