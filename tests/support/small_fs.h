// A small file system for a test: a tmpfs of a given size mounted on a
// directory until the scope ends, so that a file system with little room
// lies below one with much.
#ifndef TESTS_SUPPORT_SMALL_FS_H
#define TESTS_SUPPORT_SMALL_FS_H

#include <cstddef>
#include <string>

class ScopedTmpfs {
 public:
  // Mounts a tmpfs of bytes (rounded up to whole pages) on the existing
  // directory dir. Mounting needs root; where it is refused, Mounted() is
  // false and Reason() says why, for the test to skip.
  ScopedTmpfs(const std::string& dir, size_t bytes);
  ~ScopedTmpfs();
  ScopedTmpfs(const ScopedTmpfs&) = delete;
  ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string dir_;
  bool mounted_ = false;
  std::string reason_;
};

#endif
