// arbench FILE...: speed and ratio of the lh5 compressor and of extraction,
// beside zlib's deflate (level 6) and inflate on the same bytes. Extraction
// decodes, checks the CRC and writes the file; inflate is timed with the
// writing of the same bytes to a file beside it. Each figure is the median
// of several runs in this process.
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ar/arlib.h"
#include "tools/archive_writer.h"

namespace {

constexpr int kRuns = 7;
constexpr const char* kMemberName = "BENCH.DAT";

template <typename F>
double median_seconds(F run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; i++) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    times.push_back(d.count());
  }
  std::sort(times.begin(), times.end());
  return times[kRuns / 2];
}

bool read_file(const std::string& path, std::vector<unsigned char>& data) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  data.clear();
  unsigned char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  fclose(f);
  return true;
}

// Compresses src to /dev/null, with the counters as the compressor expects them.
void compress_to_null(const char* src) {
  infile = fopen(src, "rb");
  outfile = fopen("/dev/null", "wb");
  compsize = origsize = crc = 0;
  unpackable = 0;
  encode();
  fclose(outfile);
  outfile = nullptr;
  fclose(infile);
  infile = nullptr;
}

double mb_per_s(size_t bytes, double seconds) { return static_cast<double>(bytes) / seconds / 1e6; }

double percent(size_t part, size_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void bench(const std::string& path, const std::filesystem::path& tmp) {
  std::vector<unsigned char> data;
  if (!read_file(path, data)) {
    printf("%s: cannot be read\n", path.c_str());
    return;
  }
  const std::string archive = (tmp / "bench.ar_").string();
  const std::string dest = (tmp / "out").string() + "/";
  std::filesystem::create_directories(tmp / "out");

  const double t_encode = median_seconds([&] { compress_to_null(path.c_str()); });
  const uint32_t packed = unpackable ? origsize : compsize;  // stored when it does not pack
  std::string error;
  if (!WriteArchive(archive, {{kMemberName, path}}, error)) {
    printf("%s: %s\n", path.c_str(), error.c_str());
    return;
  }
  const double t_extract = median_seconds([&] { Extract(archive.c_str(), dest.c_str()); });
  std::vector<unsigned char> back;
  const bool same = read_file(dest + kMemberName, back) && back == data;

  std::vector<unsigned char> z(compressBound(data.size()));
  uLongf zlen = 0;
  const double t_deflate = median_seconds([&] {
    zlen = z.size();
    compress2(z.data(), &zlen, data.data(), data.size(), 6);
  });
  std::vector<unsigned char> plain(data.size());
  const std::string inflated = dest + "INFLATED.DAT";
  const double t_inflate = median_seconds([&] {
    uLongf n = plain.size();
    uncompress(plain.data(), &n, z.data(), zlen);
    FILE* f = fopen(inflated.c_str(), "wb");
    if (f != nullptr) {
      fwrite(plain.data(), 1, n, f);
      fclose(f);
    }
  });

  printf("%-40s %11zu  %6.1f%% %9.1f %9.1f   %6.1f%% %9.1f %9.1f   %6.2f %6.2f%s\n", path.c_str(),
         data.size(), percent(packed, data.size()), mb_per_s(data.size(), t_encode),
         mb_per_s(data.size(), t_extract), percent(zlen, data.size()),
         mb_per_s(data.size(), t_deflate), mb_per_s(data.size(), t_inflate), t_encode / t_deflate,
         t_extract / t_inflate, same ? "" : "  EXTRACTED DATA DIFFERS");
  fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: arbench FILE...\n");
    return 2;
  }
  make_crctable();
  // The compressor prints a progress dot per window slide on the error
  // stream; the table is the output here.
  const int null_fd = open("/dev/null", O_WRONLY);
  if (null_fd >= 0) {
    dup2(null_fd, STDERR_FILENO);
    close(null_fd);
  }
  const std::string stamp =
      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::filesystem::path tmp = std::filesystem::temp_directory_path() / ("arbench-" + stamp);
  std::filesystem::create_directories(tmp);

  printf(
      "median of %d runs; lh5 and zlib-6 = compressed / original; speeds in MB/s of original "
      "bytes;\n"
      "inflate includes writing the file; enc/def and ext/inf are the ratios of the times\n",
      kRuns);
  printf("%-40s %11s  %7s %9s %9s   %7s %9s %9s   %6s %6s\n", "file", "bytes", "lh5", "encode",
         "extract", "zlib-6", "deflate", "inflate", "enc/def", "ext/inf");
  for (int i = 1; i < argc; i++) bench(argv[i], tmp);
  std::filesystem::remove_all(tmp);
  return 0;
}
