/*
 * Runs a program to its end with its standard streams on files in a scratch directory, and polls
 * for files that other processes create.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/scratch.h"

namespace {

// The pointers borrow from the strings, which must outlive the exec; the null ends the list as
// execve requires.
std::vector<char*> c_strings(const std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (const std::string& s : strings) result.push_back(const_cast<char*>(s.c_str()));
  result.push_back(nullptr);
  return result;
}

void redirect(const std::string& path, int flags, int fd) {
  int f = open(path.c_str(), flags, 0644);
  // _exit leaves the stdio buffers copied from the parent unflushed.
  if (f < 0 || dup2(f, fd) < 0) _exit(126);
  close(f);
}

}  // namespace

ChildResult RunChild(const ChildRun& run, const std::string& scratch_dir) {
  std::string in_path = scratch_dir + "/child.in";
  std::string out_path = scratch_dir + "/child.out";
  std::string err_path = scratch_dir + "/child.err";
  WriteFile(in_path, run.input);
  std::vector<char*> argv = c_strings(run.argv);
  std::vector<char*> env = c_strings(run.env);

  ChildResult result;
  pid_t pid = fork();
  if (pid == 0) {
    redirect(in_path, O_RDONLY, 0);
    redirect(out_path, O_WRONLY | O_CREAT | O_TRUNC, 1);
    redirect(err_path, O_WRONLY | O_CREAT | O_TRUNC, 2);
    // After the redirections, so that a relative scratch_dir still resolves from the parent's
    // directory; a relative program resolves from cwd.
    if (chdir(run.cwd.c_str()) != 0) _exit(126);
    execve(run.program.c_str(), argv.data(), env.data());
    _exit(127);
  }
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid) {
    // A child killed by signal 9 gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Holds only what was written so far if the child left processes running.
  result.out = ReadFile(out_path);
  result.err = ReadFile(err_path);
  return result;
}

bool WaitForFile(const std::string& path) {
  // 400 tries 50 ms apart: gives up after about 20 seconds.
  for (int i = 0; i < 400; ++i) {
    if (access(path.c_str(), F_OK) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}
