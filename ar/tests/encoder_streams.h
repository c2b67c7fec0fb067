// Test helpers for the compressor and block encoder: an output stream with
// fresh counters, bit strings, and the items queued in the block buffer.
#ifndef AR_TESTS_ENCODER_STREAMS_H
#define AR_TESTS_ENCODER_STREAMS_H

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "ar/arlib.h"

// Packs a string of '0' and '1' (other characters ignored) into bytes, most
// significant bit first, the last byte padded with zero bits.
inline std::vector<unsigned char> bits_to_bytes(const std::string& bits) {
  std::vector<unsigned char> bytes;
  int n = 0;
  for (char ch : bits) {
    if (ch != '0' && ch != '1') continue;
    if (n % 8 == 0) bytes.push_back(0);
    if (ch == '1') bytes.back() |= static_cast<unsigned char>(0x80 >> (n % 8));
    n++;
  }
  return bytes;
}

// outfile on a temporary file; compsize 0, unpackable 0, and origsize as
// given (the number of bytes the bit writer may write).
class OutputStream {
 public:
  explicit OutputStream(uint32_t limit = 0xFFFFFFFFu) {
    outfile = tmpfile();
    compsize = 0;
    origsize = limit;
    unpackable = 0;
  }
  ~OutputStream() {
    fclose(outfile);
    outfile = nullptr;
  }
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  std::vector<unsigned char> bytes() const {
    fflush(outfile);
    rewind(outfile);
    std::vector<unsigned char> data;
    int ch;
    while ((ch = getc(outfile)) != EOF) data.push_back(static_cast<unsigned char>(ch));
    return data;
  }
};

// One queued item: a literal (c < FIRST_MATCH_SYMBOL) or a match symbol with
// its position value.
struct Item {
  unsigned int c;
  unsigned int p;
  bool operator==(const Item& o) const { return c == o.c && p == o.p; }
};

inline Item literal(unsigned char b) { return {b, 0}; }
inline Item match(int length, int distance) {
  return {static_cast<unsigned int>(length + LENGTH_SYMBOL_OFFSET),
          static_cast<unsigned int>(distance - 1)};
}

inline void PrintTo(const Item& item, std::ostream* os) {
  if (item.c < FIRST_MATCH_SYMBOL)
    *os << "literal " << item.c;
  else
    *os << "match " << item.c - LENGTH_SYMBOL_OFFSET << " at " << item.p + 1;
}

// The items of the block buffer, in queued order.
inline std::vector<Item> queued_items() {
  std::vector<Item> items;
  uint32_t k = 0;
  while (k < block_fill) {
    const unsigned int flags = block_buf[k++];
    for (unsigned int bit = 0x80; bit != 0 && k < block_fill; bit >>= 1) {
      if (flags & bit) {
        items.push_back({block_buf[k] + 256u, block_buf[k + 1] * 256u + block_buf[k + 2]});
        k += 3;
      } else {
        items.push_back({block_buf[k], 0});
        k += 1;
      }
    }
  }
  return items;
}

#endif
