// MAKETBL: lookup tables and overflow trees of canonical Huffman codes.
#include "ar/arlib.h"

// Codes of up to `width` bits fill table entries directly; a longer code
// starts at the entry of its first `width` bits and continues through the
// nodes of left/right, numbered from n upward. An incomplete code (or one
// with lengths above MAX_CODE_LEN) cannot be decoded and ends the process.
// Codes are left-aligned in MAX_CODE_LEN bits until they become table indices.
void make_table(int n, unsigned char* lengths, int width, unsigned short* table) {
  uint32_t count[MAX_CODE_LEN + 1] = {};
  for (int i = 0; i < n; i++) {
    if (lengths[i] > MAX_CODE_LEN) error("Bad table");
    count[lengths[i]]++;
  }

  uint32_t start[MAX_CODE_LEN + 2];
  start[1] = 0;
  for (int len = 1; len <= MAX_CODE_LEN; len++)
    start[len + 1] = start[len] + (count[len] << (MAX_CODE_LEN - len));
  if (start[MAX_CODE_LEN + 1] != (1u << MAX_CODE_LEN)) error("Bad table");

  const int shift = MAX_CODE_LEN - width;
  uint32_t weight[MAX_CODE_LEN + 1];
  for (int len = 1; len <= width; len++) {
    start[len] >>= shift;
    weight[len] = 1u << (width - len);
  }
  for (int len = width + 1; len <= MAX_CODE_LEN; len++) weight[len] = 1u << (MAX_CODE_LEN - len);

  const uint32_t table_size = 1u << width;
  for (uint32_t i = start[width + 1] >> shift; i < table_size; i++) table[i] = 0;

  unsigned short next_node = static_cast<unsigned short>(n);
  for (int s = 0; s < n; s++) {
    const int len = lengths[s];
    if (len == 0) continue;
    if (len <= width) {
      for (uint32_t i = start[len]; i < start[len] + weight[len]; i++)
        table[i] = static_cast<unsigned short>(s);
    } else {
      const uint32_t code = start[len];
      unsigned short* p = &table[code >> shift];
      uint32_t bit = 1u << (MAX_CODE_LEN - 1 - width);
      for (int k = len - width; k > 0; k--) {
        if (*p == 0) {
          left[next_node] = right[next_node] = 0;
          *p = next_node++;
        }
        p = (code & bit) ? &right[*p] : &left[*p];
        bit >>= 1;
      }
      *p = static_cast<unsigned short>(s);
    }
    start[len] += weight[len];
  }
}
