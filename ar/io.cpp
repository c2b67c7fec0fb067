// IO: the CRC-16 of member data, byte input and output with CRC, and the
// fatal report.
#include <cstdarg>
#include <cstdlib>

#include "ar/arlib.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define CRC_CLMUL 1
#endif

uint32_t crc;

// Row 0 is the byte table of CRC-16/ARC (reflected polynomial 0xA001).
// Row k gives the effect of a byte followed by k more bytes, so that sixteen
// bytes can be folded with sixteen lookups and no dependency between them.
constexpr int CRC_SLICES = 16;
static uint16_t crctable[CRC_SLICES][256];

#ifdef CRC_CLMUL
// Carry-less multiply folding. With init 0 and no final xor the CRC of a
// message M is M(x) * x^16 mod P(x), P = x^16 + x^15 + x^2 + 1, and each byte
// goes lowest bit first: bit j of a 16-byte little-endian load is the
// coefficient of x^(127-j) within its block. A 128-bit state is kept
// congruent mod P to all the bytes taken so far: the next block is added
// after multiplying the state by x^D, D = 128, or D = 512 for four lanes 64
// bytes apart. The state's low half H (x^127..x^64) and high half L
// (x^63..x^0) are multiplied by x^(D+64) mod P and x^D mod P. PCLMULQDQ on two
// such bit-reversed 64-bit words yields the bit-reversed 128-bit product one
// power too high, so the constants are x^(D+63) and x^(D-1) mod P.
static bool use_clmul;
static uint64_t fold_128[2];  // x^191 and x^127 mod P, bit-reversed in 64 bits
static uint64_t fold_512[2];  // x^575 and x^511 mod P

// x^k mod P, with bit d the coefficient of x^d.
static unsigned xpow_mod_p(int k) {
  unsigned r = 1;
  for (int i = 0; i < k; i++) {
    r <<= 1;
    if (r & 0x10000) r ^= 0x18005;
  }
  return r;
}

// A polynomial of degree below 16 as a 64-bit word with x^d at bit 63-d.
static uint64_t reversed64(unsigned r) {
  uint64_t v = 0;
  for (int d = 0; d < 16; d++)
    if (r >> d & 1) v |= uint64_t{1} << (63 - d);
  return v;
}

static void make_fold_constants() {
  fold_128[0] = reversed64(xpow_mod_p(128 + 63));
  fold_128[1] = reversed64(xpow_mod_p(128 - 1));
  fold_512[0] = reversed64(xpow_mod_p(512 + 63));
  fold_512[1] = reversed64(xpow_mod_p(512 - 1));
  __builtin_cpu_init();
  use_clmul = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}
#endif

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
#ifdef CRC_CLMUL
  make_fold_constants();
#endif
}

static inline uint32_t load_le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The CRC has 16 bits, so only the first two bytes of each sixteen meet it:
// the other fourteen lookups are combined without waiting for it.
static uint32_t crc_table_loop(uint32_t c, const unsigned char* p, int n) {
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
  return c;
}

#ifdef CRC_CLMUL
// Inputs of at least this many bytes take the carry-less multiply path; below
// it the combining of the lanes and the final 16 table bytes cost more than
// the folding saves.
constexpr int CRC_CLMUL_MIN = 128;

static inline __m128i load128(const unsigned char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// s * x^D + next, for the constants k of D (see fold_128).
__attribute__((target("pclmul,sse4.1"))) static inline __m128i fold(__m128i s, __m128i k,
                                                                    __m128i next) {
  return _mm_xor_si128(
      _mm_xor_si128(_mm_clmulepi64_si128(s, k, 0x00), _mm_clmulepi64_si128(s, k, 0x11)), next);
}

// n >= 64. The starting CRC is added to the first 16 message bits, as the
// table loop does. The final state is 16 bytes congruent to the message, so
// the message's CRC is theirs, taken by the table loop from 0; the tail of
// fewer than 16 bytes follows it.
__attribute__((target("pclmul,sse4.1"))) static uint32_t crc_clmul(uint32_t c,
                                                                   const unsigned char* p, int n) {
  const __m128i k128 =
      _mm_set_epi64x(static_cast<long long>(fold_128[1]), static_cast<long long>(fold_128[0]));
  const __m128i k512 =
      _mm_set_epi64x(static_cast<long long>(fold_512[1]), static_cast<long long>(fold_512[0]));
  __m128i s0 = _mm_xor_si128(load128(p), _mm_cvtsi32_si128(static_cast<int>(c & 0xFFFF)));
  __m128i s1 = load128(p + 16);
  __m128i s2 = load128(p + 32);
  __m128i s3 = load128(p + 48);
  for (p += 64, n -= 64; n >= 64; p += 64, n -= 64) {
    s0 = fold(s0, k512, load128(p));
    s1 = fold(s1, k512, load128(p + 16));
    s2 = fold(s2, k512, load128(p + 32));
    s3 = fold(s3, k512, load128(p + 48));
  }
  __m128i s = fold(fold(fold(s0, k128, s1), k128, s2), k128, s3);
  for (; n >= 16; p += 16, n -= 16) s = fold(s, k128, load128(p));
  unsigned char state[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), s);
  return crc_table_loop(crc_table_loop(0, state, 16), p, n);
}

static void update_crc(const unsigned char* p, int n) {
  crc = use_clmul && n >= CRC_CLMUL_MIN ? crc_clmul(crc, p, n) : crc_table_loop(crc, p, n);
}
#else
static void update_crc(const unsigned char* p, int n) { crc = crc_table_loop(crc, p, n); }
#endif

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
  char message[256];
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);
  discard_member_file();
  fprintf(stderr, "\n%s\n", message);
  notify_error(message);
  exit(8);
}
