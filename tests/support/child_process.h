// Runs a program as a child process for end-to-end tests.
#ifndef TESTS_SUPPORT_CHILD_PROCESS_H
#define TESTS_SUPPORT_CHILD_PROCESS_H

#include <string>
#include <vector>

struct ChildRun {
  std::string program;            // path of the file to execute
  std::vector<std::string> argv;  // argv[0] included
  std::vector<std::string> env;   // NAME=VALUE, the whole environment
  std::string cwd;                // working directory
  std::string input;              // standard input
};

struct ChildResult {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the child to its end. Its output goes through files, not pipes, so a
// process the child leaves behind cannot hold the run open.
ChildResult RunChild(const ChildRun& run, const std::string& scratch_dir);

// Waits until path exists, for at most about 20 seconds; false when it
// never appeared.
bool WaitForFile(const std::string& path);

#endif
