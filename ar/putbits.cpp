// IO: the bit writer of the compressed stream.
#include "ar/arlib.h"

uint8_t unpackable;

// Writes one byte of the stream, unless the stream would then be longer than
// the input read so far; such a byte is dropped and marks the stream as not
// worth packing.
static inline void emit_byte(unsigned int b) {
  if (compsize < origsize) {
    putc_unlocked(static_cast<int>(b & 0xFF), outfile);
    compsize++;
  } else {
    unpackable = 1;
  }
}

void init_putbits() {
  byte_bits = 8;
  byte_buf = 0;
}

// Appends the low n bits of x (0 <= n <= 16, no bits above them set), most
// significant first. Only the low 8 bits of byte_buf are ever written.
void putbits(int n, unsigned int x) {
  if (n < byte_bits) {
    byte_bits -= n;
    byte_buf |= x << byte_bits;
    return;
  }
  n -= byte_bits;
  emit_byte(byte_buf | (x >> n));
  if (n < 8) {
    byte_bits = 8 - n;
  } else {
    emit_byte(x >> (n - 8));
    byte_bits = 16 - n;
  }
  byte_buf = x << byte_bits;
}
