// DECODE: the copy loop of the lh5 decoder. The caller's chunk buffer is the
// 8192-byte window: every call but a member's last fills all of it.
#include <cstring>

#include "ar/huf_tables.h"

constexpr unsigned int WINDOW_MASK = DICSIZ - 1;

static int32_t copy_left;      // bytes of the current match still to copy
static unsigned int copy_pos;  // window position of the next byte to copy

void decode_start() {
  huf_decode_start();
  copy_left = 0;
}

// Copies as much of the pending match as fits before count; returns the new r.
static unsigned int copy_match(unsigned char* buffer, unsigned int r, unsigned int count) {
  const unsigned int n = static_cast<unsigned int>(copy_left) < count - r
                             ? static_cast<unsigned int>(copy_left)
                             : count - r;
  unsigned int from = copy_pos;
  copy_left -= static_cast<int32_t>(n);
  copy_pos = (from + n) & WINDOW_MASK;
  const unsigned int end = r + n;
  if (from + n <= CHUNK_SIZE) {
    const unsigned int distance = (r - from) & WINDOW_MASK;
    if (from >= end || from + n <= r || distance >= 8) {
      // No byte is read after this copy writes it, or it is read at
      // least 8 bytes later: whole 8-byte steps give the same bytes.
      unsigned char* dst = buffer + r;
      const unsigned char* src = buffer + from;
      if (from > r || n < 8) {
        memmove(dst, src, n);
        return end;
      }
      unsigned int i = 0;
      for (; i + 8 <= n; i += 8) memcpy(dst + i, src + i, 8);
      if (i < n) memcpy(dst + n - 8, src + n - 8, 8);
      return end;
    }
  }
  while (r < end) {
    buffer[r++] = buffer[from];
    from = (from + 1) & WINDOW_MASK;
  }
  return r;
}

// A whole match of 3 to 16 bytes that neither wraps round the window nor
// reads bytes it writes: loads first, then stores.
static inline bool copy_short_match(unsigned char* buffer, unsigned int r, unsigned int from,
                                    unsigned int n) {
  if (n > 16 || from + n > CHUNK_SIZE || (from < r && r - from < n)) return false;
  unsigned char* dst = buffer + r;
  const unsigned char* src = buffer + from;
  if (n >= 8) {
    uint64_t a, b;
    memcpy(&a, src, 8);
    memcpy(&b, src + n - 8, 8);
    memcpy(dst, &a, 8);
    memcpy(dst + n - 8, &b, 8);
  } else if (n >= 4) {
    uint32_t a, b;
    memcpy(&a, src, 4);
    memcpy(&b, src + n - 4, 4);
    memcpy(dst, &a, 4);
    memcpy(dst + n - 4, &b, 4);
  } else {
    const unsigned char a = src[0], b = src[1], c = src[2];
    dst[0] = a;
    dst[1] = b;
    dst[2] = c;
  }
  return true;
}

// The next literal/length symbol. At least 12 bits remain after any item
// and topping up only appends bits, so the table index is taken first and
// the lookup need not wait for the top-up's load.
static inline unsigned int next_char(BufferedBits& bits) {
  const unsigned int index = bits.peek(CHAR_TABLE_BITS);
  bits.ensure();
  return finish_symbol<NC, CHAR_TABLE_BITS>(bits, char_table[index], char_len);
}

void decode(unsigned int count, unsigned char* buffer) {
  unsigned int r = 0;
  if (copy_left > 0) {
    r = copy_match(buffer, r, count);
    if (r == count) return;
  }
  BufferedBitReader stream;
  BufferedBits bits{stream, {}};
  bits.load();
  uint32_t symbols_left = block_left;
  for (;;) {
    if (symbols_left == 0) {
      bits.store();
      read_block_header();
      symbols_left = block_left;
      bits.load();
    }
    symbols_left--;
    const unsigned int c = next_char(bits);
    if (c < FIRST_MATCH_SYMBOL) {
      buffer[r++] = static_cast<unsigned char>(c);
      if (r == count) break;
      continue;
    }
    const unsigned int length = c - LENGTH_SYMBOL_OFFSET;
    const unsigned int from = (r - next_position(bits) - 1) & WINDOW_MASK;
    if (length <= count - r && copy_short_match(buffer, r, from, length)) {
      r += length;
    } else {
      copy_left = static_cast<int32_t>(length);
      copy_pos = from;
      r = copy_match(buffer, r, count);
    }
    if (r == count) break;
  }
  block_left = symbols_left;
  bits.store();
}
