// Module queries: they answer for the running program, whatever the handle.
#include <strings.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/os/hostfs.h"
#include "platform/os/names.h"
#include "platform/os/os2.h"

namespace {

constexpr HMODULE kProgramModule = 1;

bool ProgramPath(std::string& path) {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
  // readlink writes no NUL and cuts a long target without an error, so a result that fills buf
  // counts as a failure.
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return false;
  path.assign(buf, static_cast<size_t>(n));
  return true;
}

}  // namespace

APIRET DosQueryModuleHandle(PCSZ name, PHMODULE module) {
  std::string program;
  if (!name || !module || !ProgramPath(program)) return ERROR_MOD_NOT_FOUND;
  std::string last = name;
  size_t cut = last.find_last_of("\\/:");
  // Keeps what follows the last separator or drive colon: "C:\BIN\Prog.exe" and "C:Prog.exe" both
  // leave "Prog.exe".
  if (cut != std::string::npos) last.erase(0, cut + 1);
  const std::string file = program.substr(program.rfind('/') + 1);
  bool same = strcasecmp(last.c_str(), file.c_str()) == 0;
  // The full name is compared first, so "PROG.EXE" matches a file "prog.exe" as it stands and a
  // file "prog" only after the cut.
  if (!same && EndsWithExe(last)) {
    last.resize(last.size() - 4);
    same = strcasecmp(last.c_str(), file.c_str()) == 0;
  }
  if (!same) return ERROR_MOD_NOT_FOUND;
  *module = kProgramModule;
  return NO_ERROR;
}

APIRET DosQueryModuleName(HMODULE, ULONG length, PCHAR buffer) {
  std::string program;
  if (!ProgramPath(program)) return ERROR_MOD_NOT_FOUND;
  const std::string host = LinuxToHostPath(program);
  // size() leaves out the NUL, so a path of 10 characters needs a length of 11.
  if (!buffer || host.size() >= length) return ERROR_BAD_LENGTH;
  memcpy(buffer, host.c_str(), host.size() + 1);
  return NO_ERROR;
}
