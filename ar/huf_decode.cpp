// HUF, decoding side: block headers and symbol decoding.
#include <cstring>

#include "ar/huf_tables.h"

unsigned char char_len[NC];
unsigned char aux_len[NT];
uint16_t left[2 * NC - 1];
uint16_t right[2 * NC - 1];

uint16_t char_table[1 << CHAR_TABLE_BITS];
uint16_t aux_table[1 << AUX_TABLE_BITS];
uint32_t block_left;

void huf_decode_start() {
  init_getbits();
  block_left = 0;
}

// The code of the count 0 form: symbol c for every table entry, no bits.
template <size_t TABLE_SIZE, size_t LENGTHS>
static void set_single_symbol(uint16_t (&table)[TABLE_SIZE], unsigned char (&lengths)[LENGTHS],
                              unsigned int c, int n) {
  if (c >= static_cast<unsigned int>(n)) error("Bad table");
  memset(lengths, 0, LENGTHS);
  for (uint16_t& e : table) e = static_cast<uint16_t>(c);
}

// A count of lengths or a single symbol outside the alphabet, a length above
// 16 and a zero run past the last symbol would all leave the tables; they
// end as a code that cannot be built.
void read_aux_lengths(int n, int count_bits, int special) {
  BitReader r;
  r.load();
  const int count = static_cast<int>(r.getbits(count_bits));
  if (count == 0) {
    set_single_symbol(aux_table, aux_len, r.getbits(count_bits), n);
    r.store();
    return;
  }
  if (count > n) error("Bad table");
  int i = 0;
  while (i < count) {
    unsigned int v = r.getbits(3);
    if (v == 7) {
      while (r.getbits(1) != 0)
        if (++v > MAX_CODE_LEN) error("Bad table");
    }
    aux_len[i++] = static_cast<unsigned char>(v);
    if (i == special) {
      for (int z = static_cast<int>(r.getbits(2)); z > 0; z--) aux_len[i++] = 0;
    }
  }
  while (i < NT) aux_len[i++] = 0;
  r.store();
  make_table(n, aux_len, AUX_TABLE_BITS, aux_table);
}

void read_char_lengths() {
  BitReader r;
  r.load();
  const int count = static_cast<int>(r.getbits(NC_COUNT_BITS));
  if (count == 0) {
    set_single_symbol(char_table, char_len, r.getbits(NC_COUNT_BITS), NC);
    r.store();
    return;
  }
  if (count > NC) error("Bad table");
  int i = 0;
  while (i < count) {
    const unsigned int t = decode_symbol<NT, AUX_TABLE_BITS>(r, aux_table, aux_len);
    if (t > 2) {
      char_len[i++] = static_cast<unsigned char>(t - 2);
      continue;
    }
    int run = 1;
    if (t == 1)
      run = static_cast<int>(r.getbits(4)) + 3;
    else if (t == 2)
      run = static_cast<int>(r.getbits(9)) + 20;
    if (run > NC - i) error("Bad table");
    memset(char_len + i, 0, static_cast<size_t>(run));
    i += run;
  }
  memset(char_len + i, 0, static_cast<size_t>(NC - i));
  r.store();
  make_table(NC, char_len, CHAR_TABLE_BITS, char_table);
}

void read_block_header() {
  block_left = getbits(BLOCK_SIZE_BITS);
  read_aux_lengths(NT, NT_COUNT_BITS, NT_ZERO_RUN_AT);
  read_char_lengths();
  read_aux_lengths(NP, NP_COUNT_BITS, NO_ZERO_RUN);
}

unsigned int decode_c() {
  if (block_left == 0) read_block_header();
  block_left--;
  BitReader r;
  r.load();
  const unsigned int c = decode_symbol<NC, CHAR_TABLE_BITS>(r, char_table, char_len);
  r.store();
  return c;
}

unsigned int decode_p() {
  BitReader r;
  r.load();
  const unsigned int p = next_position(r);
  r.store();
  return p;
}
