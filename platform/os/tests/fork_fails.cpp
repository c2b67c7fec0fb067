// Preloaded into a program under test (LD_PRELOAD): every fork fails, as on
// a system that has run out of processes.
#include <unistd.h>

#include <cerrno>

extern "C" pid_t fork() noexcept {
  errno = EAGAIN;
  return -1;
}
