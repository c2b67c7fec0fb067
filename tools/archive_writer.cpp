/*
 * Builds an archive through the library's global state: the files infile and outfile, the size and
 * CRC counters, and the header buffer. WriteArchive opens outfile and passes the members to
 * add_member in order, stopping at the first failure. A member's header is written after its data,
 * since its sizes, CRC and method are known only then. Because this state is shared, two archives
 * cannot be written at once.
 */
#include "tools/archive_writer.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "ar/arlib.h"

namespace {

// What a header has left for the name beside its HDR_MIN_SIZE other bytes.
constexpr int MAX_NAME = HDR_MAX_SIZE - HDR_MIN_SIZE;

// MS-DOS date and time of the file's last change, local time.
uint32_t dos_time_stamp(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_time_type changed = fs::last_write_time(file, ec);
  if (ec) return 0;
  // The file clock may count from another epoch than the system clock, so the file's age is
  // carried over from one "now" to the other.
  const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      changed - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  const std::tm* tm = std::localtime(&t);
  // DOS dates begin in 1980, and tm_year counts from 1900.
  if (tm == nullptr || tm->tm_year < 80) return 0;
  // Year, month and day: 5 March 2024 is 44 << 9 | 3 << 5 | 5 = 0x5865.
  const uint32_t date =
      static_cast<uint32_t>((tm->tm_year - 80) << 9 | (tm->tm_mon + 1) << 5 | tm->tm_mday);
  // Seconds are halved to fit five bits: 13:45:31 gives 0x6DAF.
  const uint32_t time = static_cast<uint32_t>(tm->tm_hour << 11 | tm->tm_min << 5 | tm->tm_sec / 2);
  return date << 16 | time;
}

// Fills header_buf and header_size for the member just written.
void build_header(const std::string& name, char method, uint32_t time_stamp) {
  const int n = static_cast<int>(name.size());
  header_size = static_cast<uint8_t>(n + HDR_MIN_SIZE);
  const char tag[] = {'-', 'l', 'h', method, '-'};
  for (int i = 0; i < 5; i++) header_buf[HDR_METHOD + i] = static_cast<unsigned char>(tag[i]);
  put_header_field(HDR_COMPSIZE, 4, compsize);
  put_header_field(HDR_ORIGSIZE, 4, origsize);
  put_header_field(HDR_TIME, 4, time_stamp);
  header_buf[HDR_ATTRIBUTE] = 0x20;
  header_buf[HDR_LEVEL] = 1;
  header_buf[HDR_NAMELEN] = static_cast<unsigned char>(n);
  for (int i = 0; i < n; i++)
    header_buf[HDR_NAME + i] = static_cast<unsigned char>(name[static_cast<size_t>(i)]);
  header_buf[header_size - HDR_SYSTEM_BACK] = 'M';
  put_header_field(header_size - HDR_EXTLEN_BACK, 2, 0);  // no extended headers
}

// Writes one member at the end of outfile: room for the header, the data
// (compressed, or stored when that is not smaller), then the header itself.
bool add_member(const ArchiveWriterMember& m, std::string& error) {
  if (m.name.size() > static_cast<size_t>(MAX_NAME)) {
    error = "name too long: " + m.name;
    return false;
  }
  infile = fopen(m.file.c_str(), "rb");
  if (infile == nullptr) {
    error = "cannot read " + m.file;
    return false;
  }
  const long header_pos = ftell(outfile);
  const long data_pos = header_pos + static_cast<long>(m.name.size()) + HDR_MIN_SIZE + HDR_LEAD;
  // Leaves a gap for the header, whose length depends on the name.
  fseek(outfile, data_pos, SEEK_SET);

  // The counters are global and would otherwise carry on from the previous member.
  compsize = origsize = crc = 0;
  unpackable = 0;
  encode();
  char method = '5';
  if (unpackable) {
    // The stored copy is at least as long as what the compressor wrote.
    rewind(infile);
    fseek(outfile, data_pos, SEEK_SET);
    store_member();
    method = '0';
  }
  // Must be asked before fclose, which ends the stream and its error flag.
  const bool read_ok = !ferror(infile);
  fclose(infile);
  infile = nullptr;
  if (!read_ok) {
    error = "cannot read " + m.file;
    return false;
  }
  member_crc = crc;
  build_header(m.name, method, dos_time_stamp(m.file));
  const long end_pos = ftell(outfile);
  fseek(outfile, header_pos, SEEK_SET);
  write_member_header();
  // Back behind the data, where the next member or the end marker goes.
  fseek(outfile, end_pos, SEEK_SET);
  return true;
}

}  // namespace

bool WriteArchive(const std::string& path, const std::vector<ArchiveWriterMember>& members,
                  std::string& error) {
  outfile = fopen(path.c_str(), "wb");
  if (outfile == nullptr) {
    error = "cannot create " + path;
    return false;
  }
  make_crctable();
  bool ok = true;
  for (const ArchiveWriterMember& m : members)
    if (!(ok = add_member(m, error))) break;
  if (ok) putc(0, outfile);
  // Closing flushes buffered bytes, so a write failure may first show here. An earlier reason in
  // error is kept.
  if (fclose(outfile) != 0 && ok) {
    error = "cannot write " + path;
    ok = false;
  }
  outfile = nullptr;
  return ok;
}
