// Provisional host file functions: separators only. Replaced by the full
// drive and case mapping.
#include "platform/os/hostfs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

bool HostToLinuxPath(const char* host, std::string& linux_path) {
  linux_path = host;
  for (char& c : linux_path)
    if (c == '\\') c = '/';
  return true;
}

std::string LinuxToHostPath(const std::string& linux_path) {
  std::string host = linux_path;
  for (char& c : host)
    if (c == '/') c = '\\';
  return host;
}

bool HostDriveDirectory(char, std::string&) { return false; }

FILE* host_fopen(const char* path, const char* mode) {
  std::string p;
  return HostToLinuxPath(path, p) ? fopen(p.c_str(), mode) : nullptr;
}
int host_remove(const char* path) {
  std::string p;
  return HostToLinuxPath(path, p) ? remove(p.c_str()) : -1;
}
int host_access(const char* path, int mode) {
  std::string p;
  return HostToLinuxPath(path, p) ? access(p.c_str(), mode) : -1;
}
int host_mkdir(const char* path) {
  std::string p;
  return HostToLinuxPath(path, p) ? mkdir(p.c_str(), 0777) : -1;
}
int host_rmdir(const char* path) {
  std::string p;
  return HostToLinuxPath(path, p) ? rmdir(p.c_str()) : -1;
}
bool host_stat(const char* path, HostFileStat& st) {
  std::string p;
  struct stat s;
  if (!HostToLinuxPath(path, p) || stat(p.c_str(), &s) != 0) return false;
  st.is_dir = S_ISDIR(s.st_mode);
  st.size = static_cast<uint64_t>(s.st_size);
  return true;
}
bool host_list_dir(const char* path, std::vector<std::string>& names) {
  std::string p;
  if (!HostToLinuxPath(path, p)) return false;
  DIR* d = opendir(p.c_str());
  if (!d) return false;
  while (dirent* e = readdir(d)) names.push_back(e->d_name);
  closedir(d);
  return true;
}
