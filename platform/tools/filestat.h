// FILESTAT: the status of the file or directory an entry names.
#ifndef PLATFORM_TOOLS_FILESTAT_H
#define PLATFORM_TOOLS_FILESTAT_H

#include <cstdint>

#include "platform/tools/direntry.h"

// Kind bits of FILESTAT and of the kinds a DIR lists.
enum DirEntryKind : unsigned {
  DIRENTRYKIND_FILE = 1,
  DIRENTRYKIND_DIR = 2,
};

class FILESTAT {
 public:
  explicit FILESTAT(const DirEntry& entry);

  // TOOLS_ERR_NONE when the path exists.
  uint32_t GetError() const { return error_; }
  // DIRENTRYKIND_FILE or DIRENTRYKIND_DIR; 0 when the query failed.
  unsigned GetKind() const { return kind_; }
  // Bytes (at most 0xFFFFFFFF); 0 when the query failed.
  uint32_t GetSize() const { return size_; }

 private:
  uint32_t error_ = TOOLS_ERR_NOTFOUND;
  unsigned kind_ = 0;
  uint32_t size_ = 0;
};

#endif
