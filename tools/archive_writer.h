// Writes archives that the installer's archive library reads: level-1
// members, each compressed with the library's lh5 compressor, or stored
// (-lh0-) when compression does not make it smaller, then the end marker.
#ifndef TOOLS_ARCHIVE_WRITER_H
#define TOOLS_ARCHIVE_WRITER_H

#include <string>
#include <vector>

struct ArchiveWriterMember {
  std::string name;  // path inside the archive; may hold backslashes
  std::string file;  // source file on this machine
};

// Writes the archive at path (replacing it). False with a reason in error
// when the archive cannot be created, a source cannot be read or a name is
// too long for a member header.
bool WriteArchive(const std::string& path, const std::vector<ArchiveWriterMember>& members,
                  std::string& error);

#endif
