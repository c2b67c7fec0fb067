#include "platform/tools/dir.h"

#include <string>

#include "platform/os/hostfs.h"
#include "platform/tools/filestat.h"

DIR::DIR(const DirEntry& dir, unsigned kinds) {
  if (dir.GetError() != TOOLS_ERR_NONE) return;
  std::vector<std::string> names;
  if (!host_list_dir(dir.GETFULL().GetStr(), names)) return;
  for (const std::string& name : names) {
    DirEntry entry(dir, name);
    if (FILESTAT(entry).GetKind() & kinds) entries_.push_back(entry);
  }
}
