// DIR: the entries of a directory.
#ifndef PLATFORM_TOOLS_DIR_H
#define PLATFORM_TOOLS_DIR_H

#include <cstdint>
#include <vector>

#include "platform/tools/direntry.h"

class DIR {
 public:
  // Every entry of the directory whose kind is in kinds (DIRENTRYKIND_FILE,
  // DIRENTRYKIND_DIR), hidden, system and read-only ones and "." and ".."
  // included, each of flag DIRENTRY_NORMAL. Empty when the directory cannot
  // be read.
  DIR(const DirEntry& dir, unsigned kinds);

  uint32_t COUNT() const { return static_cast<uint32_t>(entries_.size()); }
  // Entry i; i must be below COUNT().
  DirEntry& operator[](uint32_t i) { return entries_.at(i); }
  const DirEntry& operator[](uint32_t i) const { return entries_.at(i); }

 private:
  std::vector<DirEntry> entries_;
};

#endif
