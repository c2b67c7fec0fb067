/*
 * Lists a directory once, in the constructor, and keeps an entry for each name whose kind bit is
 * in the mask; after a failed listing there are none.
 */
#include "platform/tools/dir.h"

#include <string>

#include "platform/os/hostfs.h"
#include "platform/tools/filestat.h"

DIR::DIR(const DirEntry& dir, unsigned kinds) {
  if (dir.GetError() != TOOLS_ERR_NONE) {
    error_ = dir.GetError();
    return;
  }
  std::vector<HostDirEntry> listed;
  if (!host_list_dir(dir.GETFULL().GetStr(), listed)) {
    error_ = TOOLS_ERR_FAILED;
    return;
  }
  for (const HostDirEntry& e : listed) {
    const unsigned kind = e.is_dir ? DIRENTRYKIND_DIR : DIRENTRYKIND_FILE;
    if (kind & kinds) entries_.push_back(DirEntry(dir, e.name));
  }
}
