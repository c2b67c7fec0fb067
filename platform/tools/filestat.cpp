/*
 * Makes one host query at construction; the field defaults already describe a missing path, so a
 * failed query just returns.
 */
#include "platform/tools/filestat.h"

#include "platform/os/hostfs.h"

FILESTAT::FILESTAT(const DirEntry& entry) {
  if (entry.GetError() != TOOLS_ERR_NONE) {
    error_ = entry.GetError();
    return;
  }
  HostFileStat st;
  if (!host_stat(entry.GETFULL().GetStr(), st)) return;
  error_ = TOOLS_ERR_NONE;
  kind_ = st.is_dir ? DIRENTRYKIND_DIR : DIRENTRYKIND_FILE;
  size_ = st.size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(st.size);
}
