// Host-form paths on the Linux file system: drive mapping, separators and
// case-insensitive name resolution.
#include "platform/os/hostfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/os/textfile.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool Exists(const std::string& linux_path) {
  struct stat s;
  return lstat(linux_path.c_str(), &s) == 0;
}

// The entry of dir whose name equals name case-insensitively; among several
// the first in byte order. Empty when there is none.
std::string FindCaseInsensitive(const std::string& dir, const std::string& name) {
  std::string found;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    if (found.empty() || strcmp(e->d_name, found.c_str()) < 0) found = e->d_name;
  }
  closedir(d);
  return found;
}

// Appends name to path with one '/' between them.
void Append(std::string& path, const std::string& name) {
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
}

// Resolves the components below base one by one: the exact spelling when it
// exists, else the first case-insensitive match, else the spelling given
// (and every later component as given, since nothing lies below it).
std::string Resolve(const std::string& base, const std::vector<std::string>& parts) {
  std::string path = base;
  bool searching = true;
  for (const std::string& part : parts) {
    std::string exact = path;
    Append(exact, part);
    if (searching && !Exists(exact)) {
      std::string match = FindCaseInsensitive(path, part);
      if (!match.empty()) {
        Append(path, match);
        continue;
      }
      searching = false;
    }
    path = exact;
  }
  return path;
}

// Strips trailing separators but keeps a lone root.
std::string WithoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The path below dir ("" for dir itself) when linux_path lies under it.
bool RelativeTo(const std::string& linux_path, const std::string& dir, std::string& rest) {
  if (dir.empty() || linux_path.compare(0, dir.size(), dir) != 0) return false;
  if (dir == "/") {
    rest = linux_path.substr(1);
    return true;
  }
  if (linux_path.size() == dir.size()) {
    rest.clear();
    return true;
  }
  if (linux_path[dir.size()] != '/') return false;
  rest = linux_path.substr(dir.size() + 1);
  return true;
}

std::string ToBackslashes(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// HostToLinuxPath for a C runtime function: a path on a drive that is not
// mapped fails as a file that does not exist (errno ENOENT).
bool MapOrNoEntry(const char* host, std::string& linux_path) {
  if (HostToLinuxPath(host, linux_path)) return true;
  errno = ENOENT;
  return false;
}

}  // namespace

void AppendPathStep(std::vector<std::string>& parts, bool rooted, const std::string& part) {
  if (part.empty() || part == ".") return;
  if (part != "..")
    parts.push_back(part);
  else if (!parts.empty() && parts.back() != "..")
    parts.pop_back();
  else if (!rooted)
    parts.push_back(part);  // relative to the current directory
}

bool HostDriveDirectory(char letter, std::string& dir) {
  if (!std::isalpha(static_cast<unsigned char>(letter))) return false;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::string variable = std::string("OS2_DRIVE_") + upper;
  const char* value = getenv(variable.c_str());
  if ((!value || !*value) && upper == 'C') value = getenv("HOME");
  if (!value || !*value) return false;
  dir = value;
  return true;
}

char HostCurrentDrive() {
  const char* value = getenv(kCurrentDriveVariable);
  if (!value || !std::isalpha(static_cast<unsigned char>(value[0]))) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
}

bool HostToLinuxPath(const char* host, std::string& linux_path) {
  std::string base;
  const char* rest = host;
  if (std::isalpha(static_cast<unsigned char>(host[0])) && host[1] == ':') {
    if (!HostDriveDirectory(host[0], base)) return false;
    rest = host + 2;
  } else if (IsSeparator(host[0])) {
    base = "/";
  }

  // "." and ".." are taken by their text before anything is looked up; a
  // ".." at the root stays there, so a drive path never leaves its drive.
  const bool rooted = !base.empty();
  std::vector<std::string> parts;
  for (const char* p = rest; *p;) {
    while (IsSeparator(*p)) ++p;
    const char* start = p;
    while (*p && !IsSeparator(*p)) ++p;
    if (p == start) break;
    AppendPathStep(parts, rooted, std::string(start, p));
  }
  std::string exact = base;
  for (const std::string& part : parts) Append(exact, part);
  if (exact.empty() && *rest) exact = ".";  // "A\.." is the current directory

  // The common case: the exact spelling exists, one lstat.
  if (parts.empty() || Exists(exact)) {
    linux_path = exact;
    return true;
  }
  linux_path = Resolve(base, parts);
  return true;
}

std::string LinuxToHostPath(const std::string& linux_path) {
  if (linux_path.empty() || linux_path[0] != '/') return ToBackslashes(linux_path);
  char best_letter = 0;
  size_t best_length = 0;
  std::string best_rest;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string dir;
    if (!HostDriveDirectory(letter, dir)) continue;
    std::string forms[2] = {WithoutTrailingSlash(dir), ""};
    char real[PATH_MAX];
    if (realpath(dir.c_str(), real)) forms[1] = real;
    for (const std::string& form : forms) {
      std::string rest;
      if (form.size() > best_length && RelativeTo(linux_path, form, rest)) {
        best_letter = letter;
        best_length = form.size();
        best_rest = rest;
      }
    }
  }
  if (!best_letter) return ToBackslashes(linux_path);
  return std::string(1, best_letter) + ":\\" + ToBackslashes(best_rest);
}

FILE* host_fopen(const char* path, const char* mode) {
  std::string p;
  if (!MapOrNoEntry(path, p)) return nullptr;
  // As on the original file systems, a directory is no file to open.
  struct stat s;
  if (stat(p.c_str(), &s) == 0 && S_ISDIR(s.st_mode)) {
    errno = EISDIR;
    return nullptr;
  }
  if (strchr(mode, 'b')) return fopen(p.c_str(), mode);
  return OpenTextFile(p.c_str(), mode);
}

int host_remove(const char* path) {
  std::string p;
  if (!MapOrNoEntry(path, p)) return -1;
  return remove(p.c_str());
}

int host_access(const char* path, int mode) {
  std::string p;
  if (!MapOrNoEntry(path, p)) return -1;
  return access(p.c_str(), mode);
}

int host_mkdir(const char* path) {
  std::string p;
  if (!MapOrNoEntry(path, p)) return -1;
  return mkdir(p.c_str(), 0777);
}

int host_rmdir(const char* path) {
  std::string p;
  if (!MapOrNoEntry(path, p)) return -1;
  return rmdir(p.c_str());
}

bool host_stat(const char* path, HostFileStat& st) {
  std::string p;
  struct stat s;
  if (!HostToLinuxPath(path, p) || stat(p.c_str(), &s) != 0) return false;
  st.is_dir = S_ISDIR(s.st_mode);
  st.size = static_cast<uint64_t>(s.st_size);
  return true;
}

bool host_same_file(const char* first, const char* second) {
  std::string a, b;
  struct stat sa, sb;
  return HostToLinuxPath(first, a) && HostToLinuxPath(second, b) && stat(a.c_str(), &sa) == 0 &&
         stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool host_list_dir(const char* path, std::vector<HostDirEntry>& entries) {
  std::string p;
  if (!HostToLinuxPath(path, p)) return false;
  DIR* d = opendir(p.c_str());
  if (!d) return false;
  // Each kind is asked of the listed directory itself: a host-form path made
  // from a name that holds a backslash would name something else.
  bool complete = true;
  for (;;) {
    errno = 0;
    const dirent* e = readdir(d);
    if (!e) {
      complete = errno == 0;
      break;
    }
    struct stat s;
    const bool is_dir = fstatat(dirfd(d), e->d_name, &s, 0) == 0 && S_ISDIR(s.st_mode);
    entries.push_back({e->d_name, is_dir});
  }
  closedir(d);
  return complete;
}
