// IO: the CRC-16 of member data, byte input and output with CRC, and the
// fatal report.
#include <cstdarg>
#include <cstdlib>

#include "ar/arlib.h"

uint32_t crc;

// Row 0 is the byte table of CRC-16/ARC (reflected polynomial 0xA001).
// Row k gives the effect of a byte followed by k more bytes, so that sixteen
// bytes can be folded with sixteen lookups and no dependency between them.
constexpr int CRC_SLICES = 16;
static uint16_t crctable[CRC_SLICES][256];

void make_crctable() {
  for (unsigned i = 0; i < 256; i++) {
    unsigned r = i;
    for (int j = 0; j < 8; j++) r = (r & 1) ? (r >> 1) ^ 0xA001 : r >> 1;
    crctable[0][i] = static_cast<uint16_t>(r);
  }
  for (int k = 1; k < CRC_SLICES; k++)
    for (unsigned i = 0; i < 256; i++) {
      const unsigned prev = crctable[k - 1][i];
      crctable[k][i] = static_cast<uint16_t>(crctable[0][prev & 0xFF] ^ (prev >> 8));
    }
}

static inline uint32_t load_le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The CRC has 16 bits, so only the first two bytes of each sixteen meet it:
// the other fourteen lookups are combined without waiting for it.
static void update_crc(const unsigned char* p, int n) {
  uint32_t c = crc;
  for (; n >= 16; p += 16, n -= 16) {
    const uint32_t w0 = load_le32(p);
    const uint32_t w1 = load_le32(p + 4);
    const uint32_t w2 = load_le32(p + 8);
    const uint32_t w3 = load_le32(p + 12);
    const uint32_t rest = ((crctable[13][(w0 >> 16) & 0xFF] ^ crctable[12][w0 >> 24]) ^
                           (crctable[11][w1 & 0xFF] ^ crctable[10][(w1 >> 8) & 0xFF])) ^
                          ((crctable[9][(w1 >> 16) & 0xFF] ^ crctable[8][w1 >> 24]) ^
                           (crctable[7][w2 & 0xFF] ^ crctable[6][(w2 >> 8) & 0xFF])) ^
                          ((crctable[5][(w2 >> 16) & 0xFF] ^ crctable[4][w2 >> 24]) ^
                           (crctable[3][w3 & 0xFF] ^ crctable[2][(w3 >> 8) & 0xFF])) ^
                          (crctable[1][(w3 >> 16) & 0xFF] ^ crctable[0][w3 >> 24]);
    const uint32_t head = (w0 ^ c) & 0xFFFF;
    c = rest ^ crctable[15][head & 0xFF] ^ crctable[14][head >> 8];
  }
  for (; n > 0; p++, n--) c = crctable[0][(c ^ *p) & 0xFF] ^ (c >> 8);
  crc = c;
}

int fread_crc(unsigned char* p, int n, FILE* f) {
  const int count = static_cast<int>(fread(p, 1, static_cast<size_t>(n), f));
  update_crc(p, count);
  origsize += static_cast<uint32_t>(count);
  return count;
}

void fwrite_crc(unsigned char* p, int n, FILE* f) {
  if (fwrite(p, 1, static_cast<size_t>(n), f) < static_cast<size_t>(n)) error("Unable to write");
  update_crc(p, n);
}

void error(const char* format, ...) {
  va_list args;
  va_start(args, format);
  fputc('\n', stderr);
  vfprintf(stderr, format, args);
  fputc('\n', stderr);
  va_end(args);
  exit(8);
}
