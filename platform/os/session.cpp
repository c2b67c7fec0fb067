// Session start: the command processor in a new, independent process.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/os/cmdproc.h"
#include "platform/os/os2.h"

namespace {

// The part of the record, in 60-byte terms, that holds PgmName and PgmInputs.
constexpr USHORT kLengthNeeded = 24;

}  // namespace

APIRET DosStartSession(PSTARTDATA data, PULONG session, PPID process) {
  if (!data || data->Length < kLengthNeeded || data->PgmName) return ERROR_INVALID_PARAMETER;
  const char* inputs = reinterpret_cast<const char*>(data->PgmInputs);

  // A double fork: the first child leads the new session and ends at once,
  // so the command processor belongs to no one who must reap it and lives on
  // when the caller ends. The second child's id comes back through a pipe.
  int ids[2];
  if (pipe2(ids, O_CLOEXEC) != 0) return ERROR_NOT_ENOUGH_MEMORY;
  fflush(nullptr);
  const pid_t leader = fork();
  if (leader < 0) {
    close(ids[0]);
    close(ids[1]);
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  if (leader == 0) {
    close(ids[0]);
    setsid();
    const pid_t runner = fork();
    if (runner == 0) {
      close(ids[1]);
      signal(SIGCHLD, SIG_DFL);  // the processor waits for its programs
      const int status = RunCommandProcessor(inputs);
      fflush(nullptr);
      _exit(status);
    }
    ssize_t written = write(ids[1], &runner, sizeof runner);
    _exit(written == static_cast<ssize_t>(sizeof runner) ? 0 : 1);
  }
  close(ids[1]);
  pid_t runner = -1;
  ssize_t got;
  do got = read(ids[0], &runner, sizeof runner);
  while (got < 0 && errno == EINTR);
  close(ids[0]);
  while (waitpid(leader, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (got != static_cast<ssize_t>(sizeof runner) || runner <= 0) return ERROR_NOT_ENOUGH_MEMORY;
  if (session) *session = static_cast<ULONG>(leader);
  if (process) *process = static_cast<PID>(runner);
  return NO_ERROR;
}
