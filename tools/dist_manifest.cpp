#include "tools/dist_manifest.h"

#include <cctype>
#include <sstream>

namespace {

bool has_group_prefix(const std::string& name) {
  std::string prefix;
  for (size_t i = 0; i < 3 && i < name.size(); ++i)
    prefix += static_cast<char>(toupper(static_cast<unsigned char>(name[i])));
  return prefix == "QUB" || prefix == "HLP" || prefix == "EX_";
}

// Archive and part names are plain file names of the setup description:
// no directory, and neither of its separators '+' and '='.
bool plain_file_name(const std::string& name) {
  return !name.empty() && name.find_first_of("+=\\/:") == std::string::npos;
}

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
      : base_dir_(base_dir), manifest_(manifest) {}

  // Parses one statement; false with error_ set on a fault.
  bool statement(const std::vector<std::string>& words) {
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
    if (words[0] == "boot") {
      manifest_.boot.push_back(m);
      return true;
    }
    if (manifest_.archives.empty()) return fail("member before any archive");
    manifest_.archives.back().members.push_back(m);
    return true;
  }

  bool archive(const std::vector<std::string>& words) {
    if (words.size() < 4) return fail("archive needs NAME disk N or NAME parts P:N ...");
    DistArchive a;
    a.name = words[1];
    if (!plain_file_name(a.name)) return fail("bad archive name \"" + a.name + "\"");
    if (!has_group_prefix(a.name))
      return fail("archive name \"" + a.name + "\" lacks a group prefix QUB, HLP or EX_");
    if (words[2] == "disk") {
      if (words.size() != 4 || !parse_disk(words[3], a.disk))
        return fail("bad disk number");
      use_disk(a.disk);
    } else if (words[2] == "parts") {
      for (size_t i = 3; i < words.size(); ++i) {
        size_t colon = words[i].rfind(':');
        DistPart part;
        if (colon == std::string::npos) return fail("part \"" + words[i] + "\" lacks :DISK");
        part.name = words[i].substr(0, colon);
        if (!plain_file_name(part.name)) return fail("bad part name \"" + part.name + "\"");
        if (!parse_disk(words[i].substr(colon + 1), part.disk))
          return fail("bad disk number of part \"" + part.name + "\"");
        use_disk(part.disk);
        a.parts.push_back(part);
      }
    } else {
      return fail("archive needs \"disk\" or \"parts\"");
    }
    manifest_.archives.push_back(a);
    return true;
  }

  void use_disk(int disk) {
    if (disk > manifest_.disk_count) manifest_.disk_count = disk;
  }

  std::string base_dir_;
  DistManifest& manifest_;
  std::string error_;
};

}  // namespace

bool ParseDistManifest(const std::string& text, const std::string& base_dir,
                       DistManifest& manifest, std::string& error) {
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
    if (!parser.statement(words)) {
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
