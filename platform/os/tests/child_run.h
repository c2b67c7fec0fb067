// Running a program of the tests and reading what record_args wrote.
#ifndef PLATFORM_OS_TESTS_CHILD_RUN_H
#define PLATFORM_OS_TESTS_CHILD_RUN_H

#include <map>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

// Runs program with the arguments (argv[0] included), the test's environment
// and working directory, and waits for it.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& argv);

// One block of a record_args record: "cwd", "sid", "ppid", "drive" and the
// arguments.
struct Record {
  std::map<std::string, std::string> fields;
  std::vector<std::string> args;
};

// The blocks of a record file (none when it does not exist).
std::vector<Record> ReadRecords(const std::string& path);

// Waits (at most a minute) until the record file holds count blocks.
std::vector<Record> WaitForRecords(const std::string& path, size_t count);

#endif
