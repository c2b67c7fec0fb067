// libFuzzer target: Extract on arbitrary archive bytes.
//
// The library ends the process with exit status 8 on damaged input. This
// program is linked with --wrap=exit, so that an exit inside the target
// returns to the harness as an exception: status 8 is the expected end of
// damaged input, anything else is a finding. It is also linked with
// --wrap=fwrite, which counts what the library writes to a member's file:
// a member that has had more than 1 MB written is aborted after that chunk,
// whatever size its header claims. Every file written is removed afterwards.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ar/arlib.h"
#include "platform/os/hostfs.h"

namespace {

struct FatalExit {
  int status;
};

constexpr size_t kMaxMemberBytes = 1024 * 1024;

bool inside_target;
std::vector<std::string> created;
size_t member_written;

void on_create_path(const char* path) { created.push_back(path); }

void on_start(char*, unsigned long, unsigned long) { member_written = 0; }

// A directory of this process, made at the first run and removed at exit.
std::string* work_path;

void remove_work_dir() {
  std::error_code ec;
  std::filesystem::remove_all(*work_path, ec);
}

const std::string& work_dir() {
  if (work_path == nullptr) {
    std::random_device rd;
    const auto path =
        std::filesystem::temp_directory_path() / ("extract_fuzz_" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    work_path = new std::string(path.string());
    atexit(remove_work_dir);
  }
  return *work_path;
}

}  // namespace

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (inside_target) throw FatalExit{status};
  __real_exit(status);
}

extern "C" size_t __real_fwrite(const void* p, size_t size, size_t count, FILE* f);

extern "C" size_t __wrap_fwrite(const void* p, size_t size, size_t count, FILE* f) {
  if (inside_target && f == outfile) {
    member_written += size * count;
    if (member_written > kMaxMemberBytes) Abort();
  }
  return __real_fwrite(p, size, count, f);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string archive = work_dir() + "/input.ar_";
  const std::string dest = work_dir() + "/out/";
  std::filesystem::create_directories(dest);
  FILE* f = fopen(archive.c_str(), "wb");
  if (f == nullptr || fwrite(data, 1, size, f) != size || fclose(f) != 0) abort();

  SetCreatePathCallbackFunc(on_create_path);
  SetStartNotifyFunc(on_start);
  created.clear();
  inside_target = true;
  try {
    if (Extract(archive.c_str(), dest.c_str()) != 1) abort();
  } catch (const FatalExit& e) {
    if (e.status != 8) abort();
    if (outfile != nullptr && outfile != stdout) fclose(outfile);
    if (arcfile != nullptr) fclose(arcfile);
    outfile = arcfile = nullptr;
  }
  inside_target = false;
  for (const std::string& path : created) host_remove(path.c_str());
  return 0;
}
