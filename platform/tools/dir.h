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
  // included, each of flag DIRENTRY_NORMAL. A directory, or a link to one, is
  // of kind DIRENTRYKIND_DIR; every other entry, one that FILESTAT cannot
  // tell (a link that leads nowhere, a name with a backslash) included, of
  // kind DIRENTRYKIND_FILE. Empty, with an error, when the directory cannot
  // be read to its end.
  DIR(const DirEntry& dir, unsigned kinds);

  // TOOLS_ERR_NONE when the whole directory was read; else the entry's own
  // error, or TOOLS_ERR_FAILED (not there, not a directory, not readable).
  uint32_t GetError() const { return error_; }
  uint32_t COUNT() const { return static_cast<uint32_t>(entries_.size()); }
  // Entry i; i must be below COUNT().
  DirEntry& operator[](uint32_t i) { return entries_.at(i); }
  const DirEntry& operator[](uint32_t i) const { return entries_.at(i); }

 private:
  uint32_t error_ = TOOLS_ERR_NONE;
  std::vector<DirEntry> entries_;
};

#endif
