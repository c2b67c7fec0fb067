// A scratch directory for file system tests, removed with the object.
#ifndef PLATFORM_TOOLS_TESTS_SCRATCH_DIR_H
#define PLATFORM_TOOLS_TESTS_SCRATCH_DIR_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

class ScratchDir {
 public:
  ScratchDir() {
    std::string templ =
        (std::filesystem::temp_directory_path() / "qubtestXXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("no scratch directory");
    path_ = templ;
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The host form ("\tmp\qubtest...\rel") of a path below the directory.
  std::string Host(const std::string& rel = "") const {
    std::string p = (rel.empty() ? path_ : path_ / rel).string();
    std::replace(p.begin(), p.end(), '/', '\\');
    return p;
  }

  void Write(const std::string& rel, const std::string& bytes) const {
    std::ofstream(path_ / rel, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

#endif
