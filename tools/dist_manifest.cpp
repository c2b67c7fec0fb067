#include "tools/dist_manifest.h"

#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "shared/distfiles.h"

namespace {

// The setup description reader reads a line of at most this many
// characters, its line feed included; a longer one falls apart into lines
// of their own.
constexpr size_t kSetupLineLimit = 499;
// The widest size in a setup line: a signed 32-bit number.
constexpr size_t kWidestSize = 10;
// Disks are counted in the label files' names qubdisk.1 to qubdisk.99.
constexpr int kMostDisks = 99;

std::string upper_case(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool has_group_prefix(const std::string& name) {
  const std::string prefix = upper_case(name.substr(0, 3));
  return prefix == "QUB" || prefix == "HLP" || prefix == "EX_";
}

// Archive and part names are plain file names of the setup description:
// no directory, no drive, and neither of its separators '+' and '='.
bool plain_file_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("+=\\/:") == std::string::npos;
}

// The files of every distribution itself: QUBINST1, qub_inst.ar_,
// qubsetup.inf and the label files qubdisk.N. An archive or part of such a
// name would replace one, or be taken for a disk's label.
bool distribution_file(const std::string& name) {
  const std::string upper = upper_case(name);
  for (const char* own : {kStarterFileName, kBootArchiveName, kSetupDescriptionName})
    if (upper == upper_case(own)) return true;
  const std::string label = upper_case(kDiskLabelPrefix);
  return upper.size() > label.size() && upper.compare(0, label.size(), label) == 0 &&
         upper.find_first_not_of("0123456789", label.size()) == std::string::npos;
}

// The steps of a member name between its separators, empty ones included.
std::vector<std::string> path_steps(const std::string& name) {
  std::vector<std::string> steps;
  for (size_t begin = 0; begin <= name.size();) {
    size_t end = name.find_first_of("\\/", begin);
    if (end == std::string::npos) end = name.size();
    steps.push_back(name.substr(begin, end - begin));
    begin = end + 1;
  }
  return steps;
}

// A member is unpacked below the archive's destination directory: its name
// is a relative host-form path without a drive and without "..".
bool stays_below_destination(const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/' || name.find(':') != std::string::npos)
    return false;
  for (const std::string& step : path_steps(name))
    if (step == "..") return false;
  return true;
}

// A member name names a file: no empty step (a trailing or doubled
// separator) and no "." step.
bool names_a_file(const std::string& name) {
  for (const std::string& step : path_steps(name))
    if (step.empty() || step == ".") return false;
  return true;
}

// The file a member name makes on a case-blind drive: both separators alike.
std::string member_key(const std::string& name) {
  std::string key = upper_case(name);
  for (char& c : key)
    if (c == '/') c = '\\';
  return key;
}

// The files that the starter writes beside the bootstrap archive's members:
// the installer that mkdist adds, the list file and the command file.
const char* const kStarterFiles[] = {kInstallerFileName, kListFileName, kCommandFileName};

bool parse_disk(const std::string& text, int& disk) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (!isdigit(static_cast<unsigned char>(c))) return false;
  disk = std::stoi(text);
  return disk >= 1;
}

std::string join_path(const std::string& base, const std::string& file) {
  if (base.empty() || file.empty() || file[0] == '/') return file;
  return base + "/" + file;
}

class Parser {
 public:
  Parser(const std::string& base_dir, DistManifest& manifest)
      : base_dir_(base_dir), manifest_(manifest) {
    for (const char* file : kStarterFiles) boot_names_.emplace(member_key(file), 0);
  }

  // Parses the statement of line number; false with error_ set on a fault.
  bool statement(const std::vector<std::string>& words, int number) {
    line_ = number;
    const std::string& keyword = words[0];
    if (keyword == "boot" || keyword == "member") return member(words);
    if (keyword == "archive") return archive(words);
    return fail("unknown statement \"" + keyword + "\"");
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& message) {
    error_ = message;
    return false;
  }

  bool member(const std::vector<std::string>& words) {
    if (words.size() != 3) return fail(words[0] + " needs NAME FILE");
    DistMember m{words[1], join_path(base_dir_, words[2])};
    if (!stays_below_destination(m.name))
      return fail("member name \"" + m.name + "\" leaves the directory it is unpacked into");
    if (!names_a_file(m.name)) return fail("member name \"" + m.name + "\" names no file");
    if (words[0] == "boot") {
      if (!new_member_name(boot_names_, m.name)) return false;
      manifest_.boot.push_back(m);
      return true;
    }
    if (manifest_.archives.empty()) return fail("member before any archive");
    if (!new_member_name(member_names_, m.name)) return false;
    manifest_.archives.back().members.push_back(m);
    return true;
  }

  // Two members of one file name would unpack one over the other.
  bool new_member_name(std::map<std::string, int>& names, const std::string& name) {
    const auto used = names.emplace(member_key(name), line_);
    if (used.second) return true;
    if (used.first->second == 0)
      return fail("boot member \"" + name + "\" would replace a file of the starter's own");
    return fail("member \"" + name + "\" is named already on line " +
                std::to_string(used.first->second));
  }

  bool archive(const std::vector<std::string>& words) {
    if (words.size() < 4) return fail("archive needs NAME disk N or NAME parts P:N ...");
    DistArchive a;
    a.name = words[1];
    if (!plain_file_name(a.name)) return fail("bad archive name \"" + a.name + "\"");
    if (!has_group_prefix(a.name))
      return fail("archive name \"" + a.name + "\" lacks a group prefix QUB, HLP or EX_");
    if (!new_file_name(a.name)) return false;
    if (words[2] == "disk") {
      if (words.size() != 4 || !parse_disk(words[3], a.disk)) return fail("bad disk number");
      if (!use_disk(a.disk)) return false;
    } else if (words[2] == "parts") {
      // "+P1+P2=SIZE" and its line feed, with the widest size.
      size_t parts_line = 1 + kWidestSize + 1;
      for (size_t i = 3; i < words.size(); ++i) {
        size_t colon = words[i].rfind(':');
        DistPart part;
        if (colon == std::string::npos) return fail("part \"" + words[i] + "\" lacks :DISK");
        part.name = words[i].substr(0, colon);
        if (!plain_file_name(part.name)) return fail("bad part name \"" + part.name + "\"");
        if (!new_file_name(part.name)) return false;
        if (!parse_disk(words[i].substr(colon + 1), part.disk))
          return fail("bad disk number of part \"" + part.name + "\"");
        if (!use_disk(part.disk)) return false;
        a.parts.push_back(part);
        parts_line += 1 + part.name.size();
      }
      if (parts_line > kSetupLineLimit)
        return fail(std::string("the parts line of ") + kSetupDescriptionName +
                    " would take up to " + std::to_string(parts_line) +
                    " characters, more than the " + std::to_string(kSetupLineLimit) +
                    " that the installer reads as one line");
    } else {
      return fail("archive needs \"disk\" or \"parts\"");
    }
    manifest_.archives.push_back(a);
    member_names_.clear();
    return true;
  }

  // The disks may be copied into one directory, and parts are copied and
  // joined in the target directory: every archive and part needs a name of
  // its own, case aside, that is none of the distribution's own files.
  bool new_file_name(const std::string& name) {
    if (distribution_file(name))
      return fail("\"" + name + "\" is the name of a file of the distribution itself");
    const auto used = names_.emplace(upper_case(name), line_);
    if (!used.second)
      return fail("\"" + name + "\" is named already on line " +
                  std::to_string(used.first->second));
    return true;
  }

  bool use_disk(int disk) {
    if (disk > kMostDisks)
      return fail("disk " + std::to_string(disk) + " is beyond the last disk " +
                  std::to_string(kMostDisks));
    if (disk > manifest_.disk_count) manifest_.disk_count = disk;
    return true;
  }

  std::string base_dir_;
  DistManifest& manifest_;
  int line_ = 0;
  std::map<std::string, int> names_;  // upper-case archive and part names: their lines
  // Member names of the bootstrap archive and of the current archive, as
  // member_key gives them: their lines (0 for the starter's own files).
  std::map<std::string, int> boot_names_;
  std::map<std::string, int> member_names_;
  std::string error_;
};

}  // namespace

bool ParseDistManifest(const std::string& text, const std::string& base_dir, DistManifest& manifest,
                       std::string& error) {
  manifest = DistManifest();
  Parser parser(base_dir, manifest);
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) continue;
    if (!parser.statement(words, number)) {
      error = "line " + std::to_string(number) + ": " + parser.error();
      return false;
    }
  }
  for (const DistArchive& a : manifest.archives)
    if (a.members.empty()) {
      error = "archive " + a.name + " has no members";
      return false;
    }
  return true;
}
