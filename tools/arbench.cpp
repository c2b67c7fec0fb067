// arbench FILE...: speed and ratio of the lh5 compressor and of extraction,
// beside zlib's deflate (level 6) and inflate on the same bytes. Each figure
// is the best of several runs in this process. The compressor's progress
// dots go to the error stream; run with 2>/dev/null for a clean table.
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ar/arlib.h"

namespace {

constexpr int kRuns = 5;
constexpr const char* kMemberName = "BENCH.DAT";

template <typename F>
double best_seconds(F run)
{
    double best = 1e300;
    for (int i = 0; i < kRuns; i++) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        best = std::min(best, d.count());
    }
    return best;
}

bool read_file(const std::string& path, std::vector<unsigned char>& data)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    data.clear();
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        data.insert(data.end(), buf, buf + n);
    fclose(f);
    return true;
}

// Compresses src into outfile from its current place; the counters as the
// compressor expects them.
void compress_from(const char* src)
{
    infile = fopen(src, "rb");
    compsize = origsize = crc = 0;
    unpackable = 0;
    encode();
    fclose(infile);
}

void fill_member_header(const char* method)
{
    const int n = static_cast<int>(strlen(kMemberName));
    header_size = static_cast<uint8_t>(n + HDR_MIN_SIZE);
    memset(header_buf, 0, sizeof header_buf);
    memcpy(header_buf + HDR_METHOD, method, 5);
    header_buf[HDR_ATTRIBUTE] = 0x20;
    header_buf[HDR_LEVEL] = 1;
    header_buf[HDR_NAMELEN] = static_cast<unsigned char>(n);
    memcpy(header_buf + HDR_NAME, kMemberName, static_cast<size_t>(n));
    header_buf[header_size - 3] = 'M';  // system identifier
}

// One-member archive of src: lh5, or stored when it does not pack.
// Returns the member's data length.
uint32_t write_archive(const char* src, const char* archive)
{
    outfile = fopen(archive, "wb");
    fill_member_header("-lh5-");
    write_member_header();
    const long data_start = ftell(outfile);
    compress_from(src);
    if (unpackable) {
        memcpy(header_buf + HDR_METHOD, "-lh0-", 5);
        fseek(outfile, data_start, SEEK_SET);
        infile = fopen(src, "rb");
        store_member();
        fclose(infile);
    }
    const uint32_t packed = compsize;
    member_crc = crc;
    put_header_field(HDR_COMPSIZE, 4, packed);
    put_header_field(HDR_ORIGSIZE, 4, origsize);
    fseek(outfile, 0, SEEK_SET);
    write_member_header();
    fseek(outfile, data_start + static_cast<long>(packed), SEEK_SET);
    putc(0, outfile);
    fclose(outfile);
    outfile = nullptr;
    return packed;
}

double mb_per_s(size_t bytes, double seconds)
{
    return static_cast<double>(bytes) / seconds / 1e6;
}

double percent(size_t part, size_t whole)
{
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void bench(const std::string& path, const std::filesystem::path& tmp)
{
    std::vector<unsigned char> data;
    if (!read_file(path, data)) {
        printf("%s: cannot be read\n", path.c_str());
        return;
    }
    const std::string archive = (tmp / "bench.ar_").string();
    const std::string dest = (tmp / "out").string() + "/";
    std::filesystem::create_directories(tmp / "out");

    const double t_encode = best_seconds([&] {
        outfile = fopen("/dev/null", "wb");
        compress_from(path.c_str());
        fclose(outfile);
        outfile = nullptr;
    });
    const uint32_t packed = write_archive(path.c_str(), archive.c_str());
    const double t_extract = best_seconds([&] { Extract(archive.c_str(), dest.c_str()); });
    std::vector<unsigned char> back;
    const bool same = read_file(dest + kMemberName, back) && back == data;

    std::vector<unsigned char> z(compressBound(data.size()));
    uLongf zlen = 0;
    const double t_deflate = best_seconds([&] {
        zlen = z.size();
        compress2(z.data(), &zlen, data.data(), data.size(), 6);
    });
    std::vector<unsigned char> plain(data.size());
    const double t_inflate = best_seconds([&] {
        uLongf n = plain.size();
        uncompress(plain.data(), &n, z.data(), zlen);
    });

    printf("%-40s %11zu  %6.1f%% %9.1f %9.1f   %6.1f%% %9.1f %9.1f%s\n", path.c_str(), data.size(),
           percent(packed, data.size()), mb_per_s(data.size(), t_encode), mb_per_s(data.size(), t_extract),
           percent(zlen, data.size()), mb_per_s(data.size(), t_deflate), mb_per_s(data.size(), t_inflate),
           same ? "" : "  EXTRACTED DATA DIFFERS");
    fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: arbench FILE...\n");
        return 2;
    }
    make_crctable();
    const std::filesystem::path tmp =
        std::filesystem::temp_directory_path() / ("arbench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(tmp);

    printf("best of %d runs; ratio = compressed / original; speeds in MB/s of original bytes\n", kRuns);
    printf("%-40s %11s  %7s %9s %9s   %7s %9s %9s\n", "file", "bytes", "lh5", "encode", "extract", "zlib-6",
           "deflate", "inflate");
    for (int i = 1; i < argc; i++)
        bench(argv[i], tmp);
    std::filesystem::remove_all(tmp);
    return 0;
}
