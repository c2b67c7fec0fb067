/*
 * Runs a test's program with the caller's environment and directory, and parses the "key=value"
 * blocks it records, each ended by a "--" line. Waiting is done by rereading the whole file, which
 * needs no tie to the process that writes it.
 */
#include "platform/os/tests/child_run.h"

#include <unistd.h>

#include <climits>
#include <sstream>

#include "tests/support/scratch.h"

ChildResult RunChild(const std::string& program, const std::vector<std::string>& argv) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  char cwd[PATH_MAX];
  TempDir scratch;
  return RunChild({program, argv, env, getcwd(cwd, sizeof cwd) ? cwd : ".", ""}, scratch.path());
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
    // The first '=' splits the line, so "arg=a=b" gives the argument "a=b".
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "arg")
      current.args.push_back(value);
    else
      current.fields[key] = value;
  }
  // A block whose "--" is not there yet is left out.
  return records;
}

std::vector<Record> WaitForRecords(const std::string& path, size_t count) {
  std::vector<Record> records;
  for (int i = 0; i < 600; ++i) {
    records = ReadRecords(path);
    if (records.size() >= count) break;
    usleep(100000);
  }
  // After the last try this may hold fewer than count blocks.
  return records;
}
