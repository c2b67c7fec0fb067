// AR: the interface, member headers, the extraction loop and the other
// archive routines.
#include <cstring>
#include <string>

#include "ar/arlib.h"
#include "platform/os/hostfs.h"

FILE* arcfile;
FILE* outfile;
FILE* infile;

uint8_t header_size;
uint8_t header_sum;
unsigned char header_buf[256];
uint32_t compsize;
uint32_t origsize;
uint32_t member_crc;
uint8_t abort_flag;
unsigned char chunk_buf[CHUNK_SIZE];

// Stream buffers of the archive and of the member's file during Extract, so
// that reads and writes reach the system in large pieces.
static char archive_stream_buf[64 * 1024];
static char member_stream_buf[128 * 1024];

static CreatePathCallbackFunc CreatePathCallback;
static ProgressNotifyFunc ProgressNotify;
static StartNotifyFunc StartNotify;
static ErrorNotifyFunc ErrorNotify;
// The output path of the member being extracted to a file, from its
// creation until its data is whole and has passed its CRC; else empty.
static std::string member_path;
// Members of the running or last Extract that were passed over unwritten.
static unsigned long skipped_count;

void SetCreatePathCallbackFunc(CreatePathCallbackFunc func) { CreatePathCallback = func; }

void SetProgressNotifyFunc(ProgressNotifyFunc func) { ProgressNotify = func; }

void SetStartNotifyFunc(StartNotifyFunc func) { StartNotify = func; }

void SetErrorNotifyFunc(ErrorNotifyFunc func) { ErrorNotify = func; }

void discard_member_file() {
  if (member_path.empty()) return;
  if (outfile != nullptr) fclose(outfile);
  outfile = nullptr;
  host_remove(member_path.c_str());
  member_path.clear();
}

void notify_error(const char* message) {
  if (ErrorNotify != nullptr) ErrorNotify(message);
}

void Abort() { abort_flag = 1; }

int get_line(char*, int) { return 0; }

unsigned int header_checksum() {
  unsigned int sum = 0;
  for (int i = 0; i < header_size; i++) sum += header_buf[i];
  return sum & 0xFF;
}

unsigned long get_header_field(int index, int count) {
  unsigned long value = 0;
  for (int i = count - 1; i >= 0; i--) value = (value << 8) | header_buf[index + i];
  return value;
}

void put_header_field(int index, int count, unsigned long value) {
  for (int i = 0; i < count; i++) {
    header_buf[index + i] = static_cast<unsigned char>(value);
    value >>= 8;
  }
}

// A header too short for its fixed fields, or whose name runs into the CRC
// field, is treated like one whose checksum fails.
int read_member_header() {
  const int size = getc(arcfile);
  if (size == EOF) error("Header sum error");
  header_size = static_cast<uint8_t>(size);
  if (header_size == 0) return 0;
  header_sum = static_cast<uint8_t>(getc(arcfile));
  if (fread_crc(header_buf, header_size, arcfile) < header_size || header_checksum() != header_sum)
    error("Header sum error");
  if (header_size < HDR_MIN_SIZE || header_buf[HDR_NAMELEN] > header_size - HDR_MIN_SIZE)
    error("Header sum error");
  compsize = static_cast<uint32_t>(get_header_field(HDR_COMPSIZE, 4));
  origsize = static_cast<uint32_t>(get_header_field(HDR_ORIGSIZE, 4));
  member_crc = static_cast<uint32_t>(get_header_field(header_size - HDR_CRC_BACK, 2));
  header_buf[HDR_NAME + header_buf[HDR_NAMELEN]] = 0;
  return 1;
}

int skip_member_data() { return fseek(arcfile, static_cast<long>(compsize), SEEK_CUR); }

// The name is a relative path that stays below the destination: no drive,
// no leading separator, no ".." component.
static bool is_path_below(const char* name) {
  const bool letter = (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z');
  if ((letter && name[1] == ':') || name[0] == '\\' || name[0] == '/') return false;
  const char* component = name;
  for (const char* p = name;; p++) {
    if (*p == '\\' || *p == '/' || *p == '\0') {
      if (p - component == 2 && component[0] == '.' && component[1] == '.') return false;
      if (*p == '\0') return true;
      component = p + 1;
    }
  }
}

// A control character would reach the lines of files that list the members
// (a line end adds a line of its own).
static bool has_control_character(const char* name) {
  for (const char* p = name; *p != '\0'; p++)
    if (static_cast<unsigned char>(*p) < 0x20) return true;
  return false;
}

static bool method_accepted() {
  const unsigned char* m = header_buf + HDR_METHOD;
  const unsigned char letter = header_buf[HDR_METHOD_LETTER];
  const bool letter_ok = letter == '0' || letter == '4' || letter == '5';
  return letter_ok && m[0] == '-' && m[1] == 'l' && m[2] == 'h' && m[4] == '-';
}

static void skip_extended_headers() {
  unsigned int size = static_cast<unsigned int>(get_header_field(header_size - HDR_EXTLEN_BACK, 2));
  while (size != 0) {
    compsize -= size;
    if (fseek(arcfile, static_cast<long>(size) - 2, SEEK_CUR) != 0) error("Can't read");
    const int lo = getc(arcfile);
    const int hi = getc(arcfile);
    if (lo == EOF || hi == EOF) error("Can't read");
    size = static_cast<unsigned int>(lo) | static_cast<unsigned int>(hi) << 8;
  }
}

int progress_percent(uint32_t total, uint32_t left) {
  const long double ratio =
      static_cast<long double>(total - left) / static_cast<long double>(total);
  return static_cast<int>(ratio * 100.0);
}

void extract_member(int to_file, const char* dest_dir) {
  char* name = reinterpret_cast<char*>(header_buf + HDR_NAME);
  if (to_file) {
    if (!is_path_below(name) || has_control_character(name)) {
      skipped_count++;
      skip_member_data();
      return;
    }
    member_path = dest_dir != nullptr ? dest_dir : "";
    member_path += name;
    if (CreatePathCallback != nullptr) CreatePathCallback(member_path.c_str());
    outfile = host_fopen(member_path.c_str(), "wb");
    if (outfile == nullptr) {
      member_path.clear();
      skipped_count++;
      skip_member_data();
      return;
    }
    setvbuf(outfile, member_stream_buf, _IOFBF, sizeof member_stream_buf);
  } else {
    outfile = stdout;
  }

  if (!method_accepted()) {
    if (to_file) skipped_count++;
    skip_member_data();
    if (to_file) {
      fclose(outfile);
      outfile = nullptr;
      member_path.clear();
    }
    return;
  }
  skip_extended_headers();
  const bool stored = header_buf[HDR_METHOD_LETTER] == '0';
  if (!stored) decode_start();
  if (StartNotify != nullptr) StartNotify(name, compsize, origsize);

  const uint32_t total = compsize;
  int reported = 0;
  crc = 0;
  while (origsize != 0 && !abort_flag) {
    const unsigned int n = origsize < CHUNK_SIZE ? origsize : CHUNK_SIZE;
    if (stored) {
      if (fread(chunk_buf, 1, n, arcfile) < n) error("Can't read");
    } else {
      decode(n, chunk_buf);
      // Bits past the member's data were consumed: the stream is used
      // up, and what the decoder makes of zero bits is no data.
      if (zero_bytes > LOOKAHEAD_BYTES) error("Can't read");
    }
    fwrite_crc(chunk_buf, static_cast<int>(n), outfile);
    origsize -= n;
    if (ProgressNotify != nullptr && total != 0) {
      const int p = progress_percent(total, compsize);
      if (p > reported) {
        ProgressNotify(p);
        reported = p;
      }
    }
  }
  // The next header follows the last byte the bit reader took.
  if (!stored) hand_back_read_ahead();
  // Buffered data reaches the disk only here; a failure is a failed write.
  if (to_file) {
    const int closed = fclose(outfile);
    outfile = nullptr;
    if (closed != 0) error("Unable to write");
  }
  // The whole member was written: its data must have the header's CRC. A
  // member cut short by Abort is not checked, so that a cancelled
  // extraction never ends in a fatal report.
  if (!abort_flag && crc != member_crc) error("CRC error");
  member_path.clear();
}

int Extract(const char* archive, const char* dest_dir) {
  arcfile = host_fopen(archive, "rb");
  if (arcfile == nullptr) return 0;
  setvbuf(arcfile, archive_stream_buf, _IOFBF, sizeof archive_stream_buf);
  make_crctable();
  abort_flag = 0;
  skipped_count = 0;
  while (read_member_header()) {
    extract_member(1, dest_dir);
    if (abort_flag) break;
  }
  fclose(arcfile);
  arcfile = nullptr;
  return 1;
}

unsigned long GetSkippedCount() { return skipped_count; }

int GetFileCount(const char* archive) {
  arcfile = host_fopen(archive, "rb");
  if (arcfile == nullptr) return -1;
  make_crctable();
  int count = 0;
  while (read_member_header()) {
    count++;
    skip_member_data();
  }
  fclose(arcfile);
  arcfile = nullptr;
  return count;
}

void write_member_header() {
  putc(header_size, outfile);
  put_header_field(header_size - HDR_CRC_BACK, 2, member_crc);
  header_sum = static_cast<uint8_t>(header_checksum());
  putc(header_sum, outfile);
  fwrite_crc(header_buf, header_size, outfile);
}

void store_member() {
  crc = 0;
  origsize = 0;
  size_t n;
  while ((n = fread(chunk_buf, 1, CHUNK_SIZE, infile)) > 0) {
    fwrite_crc(chunk_buf, static_cast<int>(n), outfile);
    origsize += static_cast<uint32_t>(n);
  }
  compsize = origsize;
}

int wildcard_match(const char* name, const char* pattern) {
  while (*pattern != '\0') {
    if (*pattern == '*') {
      pattern++;
      while (*name != '\0' && *name != *pattern) name++;
    } else if (*pattern == '?') {
      if (*name == '\0') return 0;
      name++;
      pattern++;
    } else {
      if (*name != *pattern) return 0;
      name++;
      pattern++;
    }
  }
  return *name == '\0';
}

unsigned long permille_ratio(unsigned long a, unsigned long b) {
  uint32_t x = static_cast<uint32_t>(a);
  uint32_t y = static_cast<uint32_t>(b);
  for (int i = 0; i < 3; i++) {
    if (x <= 429496729u)
      x *= 10;
    else
      y /= 10;
  }
  if (x + y / 2 < x) {
    x /= 2;
    y /= 2;
  }
  if (y == 0) return 0;
  return (x + y / 2) / y;
}
