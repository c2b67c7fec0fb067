// HUF, decoding side: the lookup tables of the current block and the symbol
// decoders that the copy loop inlines.
#ifndef AR_HUF_TABLES_H
#define AR_HUF_TABLES_H

#include "ar/bitreader.h"

constexpr int CHAR_TABLE_BITS = 12;
constexpr int AUX_TABLE_BITS = 8;

extern uint16_t char_table[1 << CHAR_TABLE_BITS];
extern uint16_t aux_table[1 << AUX_TABLE_BITS];
// Literal/length symbols left in the block, counted modulo 2^32: a block of
// size 0 goes on to the member's end, which no member reaches within 2^32
// symbols.
extern uint32_t block_left;

// Reads the block size and the three codes of the next block.
void read_block_header();

// The readers are BitReader and BufferedBitReader.

// Finishes a symbol of an n-symbol code whose table entry is e: a node
// means a walk down the overflow tree on the bits after the first `width`.
// The symbol's bits are consumed once it is known.
template <int N, int WIDTH, typename Reader>
inline unsigned int finish_symbol(Reader& r, unsigned int e, const unsigned char* lengths) {
  if (e >= N) {
    uint32_t bits = r.window() << WIDTH;
    do {
      e = (bits & 0x80000000u) ? right[e] : left[e];
      bits <<= 1;
    } while (e >= N);
  }
  r.consume(lengths[e]);
  return e;
}

// One symbol of an n-symbol code: a table lookup on the next `width` bits.
template <int N, int WIDTH, typename Reader>
inline unsigned int decode_symbol(Reader& r, const uint16_t* table, const unsigned char* lengths) {
  return finish_symbol<N, WIDTH>(r, table[r.peek(WIDTH)], lengths);
}

// The distance minus 1.
template <typename Reader>
inline unsigned int next_position(Reader& r) {
  const unsigned int j = decode_symbol<NP, AUX_TABLE_BITS>(r, aux_table, aux_len);
  if (j == 0) return 0;
  return (1u << (j - 1)) + r.getbits(static_cast<int>(j) - 1);
}

#endif
