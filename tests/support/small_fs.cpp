#include "tests/support/small_fs.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

ScopedTmpfs::ScopedTmpfs(const std::string& dir, size_t bytes) : dir_(dir) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
    mounted_ = true;
    return;
  }
  reason_ = "cannot mount a tmpfs on " + dir + ": " + std::strerror(errno);
}

ScopedTmpfs::~ScopedTmpfs() {
  // Detached, so that a file still open in the test cannot keep it busy.
  if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
}
