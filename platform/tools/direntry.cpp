/*
 * Holds a path as a drive letter, a rooted flag and a list of names, and puts the text together
 * again whenever the host is asked about it. Parse splits a text at its separators and feeds the
 * pieces to AppendPathStep, the same step rule that joining and TOREL use. Classify derives the
 * flag from the parts, so it has to run after they change. An invalid entry has no parts and
 * carries an error, which the operations test before anything else.
 */
#include "platform/tools/direntry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/os/hostfs.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsValidNameChar(unsigned char c) { return c >= 0x20 && std::strchr("<>|\"*?:", c) == nullptr; }

// Ignores case, so that TOREL finds "C:\QUB13" and "c:\qub13" to be the same directory.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The components with every step applied.
std::vector<std::string> Steps(const std::vector<std::string>& parts, bool rooted) {
  std::vector<std::string> steps;
  for (const std::string& part : parts) AppendPathStep(steps, rooted, part);
  return steps;
}

bool IsDirectory(const std::string& host) {
  HostFileStat st;
  return host_stat(host.c_str(), st) && st.is_dir;
}

}  // namespace

DirEntry::DirEntry(const String& path, int /*style*/) {
  Parse(std::string(path.GetStr(), path.Len()));
}

DirEntry::DirEntry(DirEntryFlag flag) {
  switch (flag) {
    case DIRENTRY_ROOT:
      rooted_ = true;
      break;
    case DIRENTRY_PARENT:
      parts_.push_back("..");
      break;
    case DIRENTRY_INVALID:
      SetInvalid();
      return;
    default:
      break;
  }
  // DIRENTRY_NORMAL is stored as given although there are no parts; Classify would call the same
  // state DIRENTRY_CURRENT.
  flag_ = flag;
}

// An error in dir is not taken over, so the caller must test for it first, as DIR does.
DirEntry::DirEntry(const DirEntry& dir, const std::string& name)
    : drive_(dir.drive_), rooted_(dir.rooted_), parts_(dir.parts_) {
  parts_.push_back(name);
  flag_ = DIRENTRY_NORMAL;
}

void DirEntry::Parse(const std::string& text) {
  size_t i = 0;
  if (text.size() >= 2 && text[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) {
      SetInvalid();
      return;
    }
    drive_ = text[0];
    rooted_ = true;
    i = 2;
  } else if (!text.empty() && IsSeparator(text[0])) {
    rooted_ = true;
  }
  std::string part;
  // Runs one past the last character so that the final name is added too: in "A\B" the B is
  // appended at i == 3.
  for (; i <= text.size(); ++i) {
    if (i == text.size() || IsSeparator(text[i])) {
      AppendPathStep(parts_, rooted_, part);
      part.clear();
    } else if (IsValidNameChar(static_cast<unsigned char>(text[i]))) {
      part += text[i];
    } else {
      SetInvalid();
      return;
    }
  }
  Classify();
}

// Parse may already have stored a drive and some names when it meets a bad character, so all of
// them are cleared here.
void DirEntry::SetInvalid() {
  drive_ = 0;
  rooted_ = false;
  parts_.clear();
  flag_ = DIRENTRY_INVALID;
  error_ = TOOLS_ERR_INVALIDPATH;
}

void DirEntry::Classify() {
  if (parts_.empty())
    flag_ = rooted_ ? DIRENTRY_ROOT : DIRENTRY_CURRENT;
  else if (!rooted_ && parts_.size() == 1 && parts_[0] == ".")
    flag_ = DIRENTRY_CURRENT;
  else if (!rooted_ && parts_.size() == 1 && parts_[0] == "..")
    flag_ = DIRENTRY_PARENT;
  else
    flag_ = DIRENTRY_NORMAL;
}

// Text(0) is the starting point of the path: "C:\" for "C:\A\B", and "." for "A\B". The count must
// not exceed the number of parts.
std::string DirEntry::Text(size_t count) const {
  std::string s;
  if (drive_) {
    s += drive_;
    s += ':';
  }
  if (rooted_) s += '\\';
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) s += '\\';
    s += parts_[i];
  }
  return s.empty() ? std::string(".") : s;
}

DirEntry& DirEntry::operator+=(const DirEntry& right) {
  if (error_ != TOOLS_ERR_NONE) return *this;
  if (right.error_ != TOOLS_ERR_NONE) {
    SetInvalid();
    return *this;
  }
  if (right.rooted_) {
    *this = right;
    return *this;
  }
  parts_ = Steps(parts_, rooted_);  // a listed "." or ".." on the left is a step
  for (const std::string& part : right.parts_) AppendPathStep(parts_, rooted_, part);
  Classify();
  return *this;
}

DirEntry DirEntry::operator+(const DirEntry& right) const {
  DirEntry joined(*this);
  joined += right;
  return joined;
}

String DirEntry::GETFULL(int /*style*/, BOOL withSeparator) const {
  if (error_ != TOOLS_ERR_NONE) return String();
  std::string s = Text(parts_.size());
  // Text never returns an empty string, so back() is valid here.
  if (withSeparator && s.back() != '\\') s += '\\';
  return String(s.c_str());
}

String DirEntry::GETNAME() const {
  // The flag is tested, not the name, so a listed "." still gives its name: its flag is
  // DIRENTRY_NORMAL.
  if (error_ != TOOLS_ERR_NONE || parts_.empty() || flag_ == DIRENTRY_CURRENT) return String();
  return String(parts_.back().c_str());
}

BOOL DirEntry::EXISTS() const {
  if (error_ != TOOLS_ERR_NONE) return FALSE;
  HostFileStat st;
  return host_stat(Text(parts_.size()).c_str(), st) ? TRUE : FALSE;
}

BOOL DirEntry::CREATEPATH() const {
  if (error_ != TOOLS_ERR_NONE) return FALSE;
  // For "C:\A\B\F" there are two parents, and the loop visits "C:\A" and then "C:\A\B".
  const size_t parents = parts_.empty() ? 0 : parts_.size() - 1;
  for (size_t n = 1; n <= parents; ++n) {
    const std::string dir = Text(n);
    HostFileStat st;
    if (!host_stat(dir.c_str(), st) && host_mkdir(dir.c_str()) != 0) return FALSE;
  }
  // The loop accepts anything that exists, a plain file included, so the last parent is checked to
  // be a directory.
  return IsDirectory(Text(parents)) ? TRUE : FALSE;
}

uint32_t DirEntry::KILL() const {
  if (error_ != TOOLS_ERR_NONE) return error_;
  const std::string path = Text(parts_.size());
  HostFileStat st;
  if (!host_stat(path.c_str(), st)) return TOOLS_ERR_NOTFOUND;
  const int rc = st.is_dir ? host_rmdir(path.c_str()) : host_remove(path.c_str());
  return rc == 0 ? TOOLS_ERR_NONE : TOOLS_ERR_FAILED;
}

BOOL DirEntry::TOREL(const DirEntry& base) {
  if (error_ != TOOLS_ERR_NONE || base.error_ != TOOLS_ERR_NONE) return FALSE;
  if (rooted_ != base.rooted_ || std::toupper(static_cast<unsigned char>(drive_)) !=
                                     std::toupper(static_cast<unsigned char>(base.drive_)))
    return FALSE;
  // A listed entry's name ("." or "..") is taken as a step here.
  const std::vector<std::string> path = Steps(parts_, rooted_);
  const std::vector<std::string> from = Steps(base.parts_, base.rooted_);
  size_t common = 0;
  // For "C:\A\B" relative to "C:\A\C" one name is common; the C left in the base becomes one "..",
  // and B follows it, which gives "..\B".
  while (common < path.size() && common < from.size() && SameName(path[common], from[common]))
    ++common;
  // Steps up out of the current directory cannot be undone by text.
  if (std::find(from.begin() + common, from.end(), "..") != from.end()) return FALSE;
  std::vector<std::string> rel(from.size() - common, "..");
  rel.insert(rel.end(), path.begin() + common, path.end());
  // Members change only from here on, after the last check, so a FALSE result leaves the entry as
  // it was.
  drive_ = 0;
  rooted_ = false;
  parts_ = std::move(rel);
  Classify();
  return TRUE;
}
