// HUF, encoding side: gathers the items of a block and writes the block.
#include <cstdlib>
#include <cstring>

#include "ar/arlib.h"

unsigned char* block_buf;
uint32_t block_buf_size;
uint32_t block_fill;
uint32_t flag_bit;
uint32_t flag_index;

uint16_t char_freq[2 * NC - 1];
uint16_t pos_freq[2 * NP - 1];
uint16_t aux_freq[2 * NT - 1];
uint16_t char_code[NC];
uint16_t aux_code[NT];

// The position-code symbol of a position value: its bit length.
static inline int bit_length(unsigned int p) { return p == 0 ? 0 : 32 - __builtin_clz(p); }

void huf_encode_start() {
  if (block_buf_size == 0) {
    block_buf_size = 16384;
    while ((block_buf = static_cast<unsigned char*>(malloc(block_buf_size))) == nullptr) {
      block_buf_size = (block_buf_size / 10) * 9;
      if (block_buf_size < 4096) error("Out of memory.");
    }
  }
  block_buf[0] = 0;
  memset(char_freq, 0, NC * sizeof char_freq[0]);
  memset(pos_freq, 0, NP * sizeof pos_freq[0]);
  flag_bit = 0;
  block_fill = 0;
  init_putbits();
}

// Queues a literal (c < FIRST_MATCH_SYMBOL) or a match (c = length +
// LENGTH_SYMBOL_OFFSET, p = distance - 1).
// A block is written only at a group boundary, with at most 24 bytes free.
void output(unsigned int c, unsigned int p) {
  flag_bit >>= 1;
  if (flag_bit == 0) {
    flag_bit = 0x80;
    if (block_fill >= block_buf_size - 24) {
      flush_block();
      if (unpackable) return;
      block_fill = 0;
    }
    flag_index = block_fill;
    block_buf[block_fill++] = 0;
  }
  block_buf[block_fill++] = static_cast<unsigned char>(c);
  char_freq[c]++;
  if (c >= FIRST_MATCH_SYMBOL) {
    block_buf[flag_index] |= static_cast<unsigned char>(flag_bit);
    block_buf[block_fill++] = static_cast<unsigned char>(p >> 8);
    block_buf[block_fill++] = static_cast<unsigned char>(p);
    pos_freq[bit_length(p)]++;
  }
}

void huf_encode_end() {
  if (!unpackable) {
    flush_block();
    putbits(7, 0);  // pads the last partly filled byte with zero bits
  }
}

// The literal/length lengths are sent up to the last non-zero one.
static int char_length_count() {
  int n = NC;
  while (n > 0 && char_len[n - 1] == 0) n--;
  return n;
}

// Walks the literal/length lengths as code-length symbols: a length k > 0 is
// symbol k + 2; zero runs use symbols 0, 1 (3..18, 4 extra bits) and
// 2 (20 and more, 9 extra bits). emit(symbol, extra_bits, extra_value).
template <typename Emit>
static void walk_char_lengths(int n, Emit emit) {
  int i = 0;
  while (i < n) {
    const int k = char_len[i++];
    if (k != 0) {
      emit(k + 2, 0, 0);
      continue;
    }
    int z = 1;
    while (i < n && char_len[i] == 0) {
      i++;
      z++;
    }
    if (z <= 2) {
      for (; z > 0; z--) emit(0, 0, 0);
    } else if (z <= 18) {
      emit(1, 4, z - 3);
    } else if (z == 19) {
      emit(0, 0, 0);
      emit(1, 4, 15);
    } else {
      emit(2, 9, z - 20);
    }
  }
}

void count_aux_freqs() {
  memset(aux_freq, 0, NT * sizeof aux_freq[0]);
  walk_char_lengths(char_length_count(), [](int s, int, int) { aux_freq[s]++; });
}

void write_char_lengths() {
  const int n = char_length_count();
  putbits(NC_COUNT_BITS, static_cast<unsigned int>(n));
  walk_char_lengths(n, [](int s, int extra_bits, int extra) {
    putbits(aux_len[s], aux_code[s]);
    if (extra_bits != 0) putbits(extra_bits, static_cast<unsigned int>(extra));
  });
}

// Lengths up to 6 take 3 bits; longer ones k - 4 one bits and a zero bit.
// After the special-th length, 2 bits tell how many zero lengths follow (0..3).
void write_aux_lengths(int n, int count_bits, int special) {
  while (n > 0 && aux_len[n - 1] == 0) n--;
  putbits(count_bits, static_cast<unsigned int>(n));
  int i = 0;
  while (i < n) {
    const int k = aux_len[i++];
    if (k <= 6)
      putbits(3, static_cast<unsigned int>(k));
    else
      putbits(k - 3, (1u << (k - 3)) - 2);
    if (i == special) {
      while (i < 6 && aux_len[i] == 0) i++;
      putbits(2, static_cast<unsigned int>(i - 3));
    }
  }
}

void put_char(int symbol) { putbits(char_len[symbol], char_code[symbol]); }

// The symbol is the bit length; the bits below the leading 1 follow.
void put_position(unsigned int p) {
  const int k = bit_length(p);
  putbits(aux_len[k], aux_code[k]);
  if (k > 1) putbits(k - 1, p & ((1u << (k - 1)) - 1));
}

void flush_block() {
  const int root = make_tree(NC, char_freq, char_len, char_code);
  const unsigned int size = char_freq[root];  // items in the block
  putbits(BLOCK_SIZE_BITS, size);
  if (root >= NC) {
    count_aux_freqs();
    const int r = make_tree(NT, aux_freq, aux_len, aux_code);
    if (r >= NT) {
      write_aux_lengths(NT, NT_COUNT_BITS, NT_ZERO_RUN_AT);
    } else {
      putbits(NT_COUNT_BITS, 0);
      putbits(NT_COUNT_BITS, static_cast<unsigned int>(r));
    }
    write_char_lengths();
  } else {
    // One symbol only: it costs no bits per item.
    putbits(NT_COUNT_BITS, 0);
    putbits(NT_COUNT_BITS, 0);
    putbits(NC_COUNT_BITS, 0);
    putbits(NC_COUNT_BITS, static_cast<unsigned int>(root));
  }
  const int r = make_tree(NP, pos_freq, aux_len, aux_code);
  if (r >= NP) {
    write_aux_lengths(NP, NP_COUNT_BITS, NO_ZERO_RUN);
  } else {
    putbits(NP_COUNT_BITS, 0);
    putbits(NP_COUNT_BITS, static_cast<unsigned int>(r));
  }

  uint32_t k = 0;
  unsigned int flags = 0;
  for (unsigned int i = 0; i < size; i++) {
    if (i % 8 == 0)
      flags = block_buf[k++];
    else
      flags <<= 1;
    if (flags & 0x80) {
      put_char(block_buf[k] + FIRST_MATCH_SYMBOL);
      put_position(block_buf[k + 1] * 256u + block_buf[k + 2]);
      k += 3;
    } else {
      put_char(block_buf[k++]);
    }
    if (unpackable) return;
  }
  memset(char_freq, 0, NC * sizeof char_freq[0]);
  memset(pos_freq, 0, NP * sizeof pos_freq[0]);
}
