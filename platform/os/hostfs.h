// Host-form paths on the Linux file system.
//
// The system's paths are in host form: '\' (or '/') separators and an
// optional drive letter ("C:\QUB13\", "\TEMP\", "BIN\FILE.DAT"). Every file
// system call of the system's code goes through these functions, which map
// drives to host directories and resolve names case-insensitively.
#ifndef PLATFORM_OS_HOSTFS_H
#define PLATFORM_OS_HOSTFS_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The Linux path that a host-form path names. "." and ".." components are
// resolved by their text first, and ".." stops at the root: "C:\..\x" is
// "C:\x" and "\..\x" is "/x"; only a relative path keeps leading ".." steps.
// A component whose exact spelling does not exist is matched
// case-insensitively. False when the path lies on a drive that is not mapped
// (nothing exists there).
bool HostToLinuxPath(const char* host, std::string& linux_path);

// Appends one path component to parts as its text says: "." is no step,
// ".." takes back the component before it and at a root (rooted) stays
// there; only a relative path keeps leading ".." steps.
void AppendPathStep(std::vector<std::string>& parts, bool rooted, const std::string& part);

// The host form of a Linux path: "X:\rel\path" below a drive's directory
// (the longest matching drive directory wins), else "\abs\path".
std::string LinuxToHostPath(const std::string& linux_path);

// The host directory of drive letter (either case); false when unmapped.
// OS2_DRIVE_<LETTER> names it; unset, drive C is $HOME.
bool HostDriveDirectory(char letter, std::string& dir);

// The environment variable that carries the current drive letter to a
// program: the command processor sets it on a drive line and clears it
// otherwise. Unset, the current drive is the Linux root.
constexpr const char* kCurrentDriveVariable = "OS2_CURRENT_DRIVE";

// The current drive letter (upper case), 0 when it is the Linux root.
char HostCurrentDrive();

// C runtime file functions on host-form paths. host_fopen opens in text mode
// (CR LF line ends on disk, LF in memory) unless the mode holds 'b'.
FILE* host_fopen(const char* path, const char* mode);
int host_remove(const char* path);
int host_access(const char* path, int mode);
int host_mkdir(const char* path);
int host_rmdir(const char* path);

struct HostFileStat {
  bool is_dir = false;
  uint64_t size = 0;
};
// False when nothing of that path exists.
bool host_stat(const char* path, HostFileStat& st);

// True when both paths name one existing file or directory, however they
// are spelled (drive or rooted path, letter case, "..", links).
bool host_same_file(const char* first, const char* second);

struct HostDirEntry {
  std::string name;  // as Linux has it, a backslash or other byte included
  bool is_dir;       // a directory, or a link to one
};
// The entries of a directory, "." and ".." included; false when it cannot be
// read to its end.
bool host_list_dir(const char* path, std::vector<HostDirEntry>& entries);

#endif
