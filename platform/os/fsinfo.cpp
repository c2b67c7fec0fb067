// The free-space query of a drive, and of the file system that holds a path.
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/os/hostfs.h"
#include "platform/os/os2.h"

namespace {

constexpr ULONG kBytesPerSector = 512;

ULONG Clamp(unsigned long long value) {
  return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<ULONG>(value);
}

// The host directory of drive number drive (0 the current drive).
bool DriveDirectory(ULONG drive, std::string& dir) {
  if (drive > 26) return false;
  const char letter = drive == 0 ? HostCurrentDrive() : static_cast<char>('A' + drive - 1);
  if (letter == 0) {
    dir = "/";
    return true;
  }
  return HostDriveDirectory(letter, dir);
}

APIRET CheckRequest(ULONG level, PVOID buffer, ULONG length) {
  if (level != FSIL_ALLOC) return ERROR_INVALID_LEVEL;
  if (!buffer || length < sizeof(FSALLOCATE)) return ERROR_BUFFER_OVERFLOW;
  return NO_ERROR;
}

// Fills buffer with the allocation record of the file system that holds
// the Linux path.
APIRET FillAllocation(const std::string& linux_path, PVOID buffer) {
  struct statvfs vfs;
  if (statvfs(linux_path.c_str(), &vfs) != 0)
    return errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_NOT_READY;

  const unsigned long long unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  FSALLOCATE info = {};
  info.idFileSystem = Clamp(vfs.f_fsid);
  info.cSectorUnit = Clamp(unit >= kBytesPerSector ? unit / kBytesPerSector : 1);
  info.cUnit = Clamp(vfs.f_blocks);
  info.cUnitAvail = Clamp(vfs.f_bavail);
  info.cbSector = kBytesPerSector;
  memcpy(buffer, &info, sizeof info);
  return NO_ERROR;
}

}  // namespace

APIRET DosQueryFSInfo(ULONG drive, ULONG level, PVOID buffer, ULONG length) {
  if (const APIRET rc = CheckRequest(level, buffer, length)) return rc;
  std::string dir;
  if (!DriveDirectory(drive, dir)) return ERROR_INVALID_DRIVE;
  return FillAllocation(dir, buffer);
}

APIRET QueryPathFSInfo(PCSZ path, ULONG level, PVOID buffer, ULONG length) {
  if (const APIRET rc = CheckRequest(level, buffer, length)) return rc;
  std::string linux_path;
  if (!path || !HostToLinuxPath(path, linux_path)) return ERROR_PATH_NOT_FOUND;
  return FillAllocation(linux_path, buffer);
}
