// DirEntry: a path in host form, and the file system operations on it.
//
// Host form: '\' (or '/') separators and an optional drive letter with a
// colon. "C:\QUB13\", "\TEMP" and "BIN\FILE.DAT" are paths; a trailing
// separator is ignored, repeated separators count as one and "." steps are
// dropped. A drive letter always names the drive's root ("C:" and "C:X" are
// read as "C:\" and "C:\X"): the drives of this platform have no current
// directory of their own. ".." steps are resolved by their text, when the
// path is read and when paths are joined: a ".." takes back the name before
// it and stops at a root ("C:\..\X" is "C:\X", "\..\X" is "\X"), so
// nothing of a drive path leads outside the drive; a relative path keeps its
// leading ".." steps.
//
// Text that is not a path leaves the error code TOOLS_ERR_INVALIDPATH and the
// flag DIRENTRY_INVALID: a colon anywhere but after a leading drive letter,
// a control character, or one of < > | " * ? (characters the file systems of
// the host refuse in names).
#ifndef PLATFORM_TOOLS_DIRENTRY_H
#define PLATFORM_TOOLS_DIRENTRY_H

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tools/basetypes.h"
#include "platform/tools/str.h"

// Error codes of DirEntry and FILESTAT.
enum ToolsError : uint32_t {
  TOOLS_ERR_NONE = 0,
  TOOLS_ERR_INVALIDPATH = 1,  // the text could not be read as a path
  TOOLS_ERR_NOTFOUND = 2,     // nothing exists at the path
  TOOLS_ERR_FAILED = 3,       // the file system refused the operation
};

// What an entry names.
enum DirEntryFlag {
  DIRENTRY_NORMAL = 0,   // a path that ends in a name
  DIRENTRY_INVALID = 1,  // text that is not a path
  DIRENTRY_ROOT = 2,     // an absolute root: "\" or "C:\"
  DIRENTRY_CURRENT = 3,  // the current directory: "." (or the empty path)
  DIRENTRY_PARENT = 4,   // one step up: ".."
};

class DirEntry {
 public:
  // style 0, the host form, is the only path style.
  DirEntry(const String& path, int style = 0);
  // An entry of that flag: DIRENTRY_ROOT "\", DIRENTRY_PARENT "..",
  // DIRENTRY_INVALID an entry with an error, the others ".".
  explicit DirEntry(DirEntryFlag flag);

  // Joins a path; an absolute right side (rooted or with a drive) replaces
  // the left. An invalid side makes the result invalid.
  DirEntry& operator+=(const DirEntry& right);
  DirEntry operator+(const DirEntry& right) const;

  // The whole path in host form, with no trailing separator unless
  // withSeparator or the entry is a root ("C:\"); a relative entry stays
  // relative, the current directory is ".". Empty for an invalid entry.
  String GETFULL(int style = 0, BOOL withSeparator = FALSE) const;
  // The last component; empty for a root, the current directory or an
  // invalid entry.
  String GETNAME() const;

  // A file or directory of that path exists.
  BOOL EXISTS() const;
  // Creates every missing directory above the entry, outermost first, but
  // not the entry itself. TRUE when the entry's parent is a directory after.
  BOOL CREATEPATH() const;
  // Deletes the file or empty directory; a ToolsError.
  uint32_t KILL() const;

  // Makes the entry relative to base (".." steps where base goes deeper);
  // FALSE, and nothing changes, when drive or rootedness differ, either
  // entry is invalid, or base climbs out of the current directory further
  // than the entry does ("A" relative to "..\B"). The result's flag: the base itself and "." give
  // DIRENTRY_CURRENT, ".." gives DIRENTRY_PARENT, others DIRENTRY_NORMAL.
  BOOL TOREL(const DirEntry& base);

  DirEntryFlag DIRENTRYFLAG() const { return flag_; }
  uint32_t GetError() const { return error_; }

 private:
  friend class DIR;
  // The entry name within the directory dir, taken as it stands ("." and
  // ".." included, so that GETNAME gives them back), flag 0.
  DirEntry(const DirEntry& dir, const std::string& name);

  void Parse(const std::string& text);
  void SetInvalid();
  void Classify();
  // The first count components in host form.
  std::string Text(size_t count) const;

  char drive_ = 0;  // letter as given, 0 for none
  bool rooted_ = false;
  std::vector<std::string> parts_;
  DirEntryFlag flag_ = DIRENTRY_CURRENT;
  uint32_t error_ = TOOLS_ERR_NONE;
};

#endif
