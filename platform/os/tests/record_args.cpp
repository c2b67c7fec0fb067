// Test program: appends to the file $OS_TEST_RECORD, in one write, a block
// of its working directory, session id, parent process id, current drive
// ($OS2_CURRENT_DRIVE, "-" when unset) and arguments, one a line, ended by
// "--". When $OS_TEST_WAIT_FOR names a file it first waits until that file
// exists (at most a minute). It ends with status $OS_TEST_EXIT (default 0).
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (const char* wait_for = getenv("OS_TEST_WAIT_FOR")) {
    for (int i = 0; i < 600 && access(wait_for, F_OK) != 0; ++i) usleep(100000);
  }
  char cwd[PATH_MAX] = "";
  if (!getcwd(cwd, sizeof cwd)) cwd[0] = '\0';
  const char* drive = getenv("OS2_CURRENT_DRIVE");
  std::string block = std::string("cwd=") + cwd + "\n";
  block += "sid=" + std::to_string(getsid(0)) + "\n";
  block += "ppid=" + std::to_string(getppid()) + "\n";
  block += std::string("drive=") + (drive ? drive : "-") + "\n";
  for (int i = 0; i < argc; ++i) block += std::string("arg=") + argv[i] + "\n";
  block += "--\n";
  if (const char* record = getenv("OS_TEST_RECORD")) {
    int fd = open(record, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0 || write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
      return 99;
    close(fd);
  }
  const char* status = getenv("OS_TEST_EXIT");
  return status ? atoi(status) : 0;
}
