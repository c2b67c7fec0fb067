// The bit reader's state as a value that a decoding loop keeps in registers.
#ifndef AR_BITREADER_H
#define AR_BITREADER_H

#include <cstring>

#include "ar/arlib.h"

// Archive bytes that the copy loop's reader read ahead and the stream has
// not yet taken: they are taken before the archive's next byte, which lies
// behind them until hand_back_read_ahead() seeks back over them.
extern const unsigned char* ahead_next;
extern const unsigned char* ahead_end;

// Holds the 32 bits of bitbuf followed by the bits of byte_buf not yet moved
// into it, and takes a byte only when fewer than 32 bits would remain,
// exactly as fillbuf does, so compsize and the bytes taken are the same.
// load() copies the module state in, store() back.
struct BitReader {
  uint64_t acc;       // the low `avail` bits are the stream's next bits, first bit highest
  int avail;          // 32 to 40 between calls
  uint32_t left;      // compsize
  unsigned int last;  // byte_buf: the byte fetched last
  uint32_t zeros;     // zero_bytes
  FILE* file;

  void load() {
    avail = 32 + byte_bits;
    acc = (static_cast<uint64_t>(bitbuf) << byte_bits) | (byte_buf & ((1u << byte_bits) - 1));
    left = compsize;
    last = byte_buf;
    zeros = zero_bytes;
    file = arcfile;
  }

  void store() const {
    byte_bits = avail - 32;
    bitbuf = static_cast<uint32_t>(acc >> byte_bits);
    byte_buf = last;
    compsize = left;
    zero_bytes = zeros;
  }

  // Zero bits past the member's data; one bits past the end of the file.
  unsigned int next_byte() {
    if (left == 0) {
      zeros++;
      return last = 0;
    }
    left--;
    if (ahead_next != ahead_end) return last = *ahead_next++;
    const int c = getc_unlocked(file);
    return last = (c == EOF ? 0xFF : static_cast<unsigned int>(c));
  }

  // bitbuf: the next 32 bits.
  uint32_t window() const { return static_cast<uint32_t>(acc >> (avail - 32)); }

  // The next n bits (1 to 32), not consumed.
  uint32_t peek(int n) const { return window() >> (32 - n); }

  // Drops n bits (0 to 32) and refills to 32.
  void consume(int n) {
    avail -= n;
    while (avail < 32) {
      acc = (acc << 8) | next_byte();
      avail += 8;
    }
  }

  unsigned int getbits(int n) {
    const unsigned int x = n == 0 ? 0 : peek(n);
    consume(n);
    return x;
  }
};

// The same stream for the copy loop: the member's data is read ahead into a
// static buffer and moved into a 64-bit register eight bytes at a time.
// store() leaves bitbuf, byte_buf, byte_bits, compsize and zero_bytes
// exactly as BitReader would have them after the same bits, and the bytes
// read ahead in ahead_next to ahead_end, where the next load() or a
// BitReader takes them; they are handed back to the archive only when its
// position is read, so that no chunk costs a seek.
class BufferedBitReader {
 public:
  // The part that changes per symbol, passed by value (in two registers)
  // so that the copy loop keeps it in registers; the refill limit changes
  // only with the buffer.
  struct Cursor {
    uint64_t bits;  // the next `count` bits of the stream, first bit highest
    uint32_t count;
    uint32_t next;  // buffer index of the byte after those bits
  };

  Cursor load();
  void store(Cursor c);
  Cursor refill(Cursor c);
  // A refill is due before an item when next has passed this.
  uint32_t limit() const { return limit_; }

  // Tops bits up to at least 56 valid bits.
  static void top_up(Cursor& c) {
    uint64_t v;
    memcpy(&v, buf_ + c.next, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    c.bits |= v >> c.count;
    c.next += (63 - c.count) >> 3;
    c.count |= 56;
  }

 private:
  static constexpr uint32_t HISTORY = 8;      // bytes kept before next: those in bits
  static constexpr uint32_t CAPACITY = 2048;  // refills fill the buffer up to here
  // The bytes held at load() may pass CAPACITY by up to 5; 8 more bytes
  // are always readable past them.
  static constexpr uint32_t SIZE = CAPACITY + 16;

  // The stream is viewed from load(): the bytes that hold the bits already
  // taken, then the member's remaining data (the bytes read ahead, then
  // the archive's, 0xFF past the end of the file), then zeros. buf_[0] is
  // stream byte origin_; filled_ bytes are valid and 8 more are readable.
  static unsigned char buf_[SIZE];
  uint32_t origin_;
  uint32_t filled_;
  uint32_t first_;   // bytes already taken at load()
  uint32_t left0_;   // compsize at load()
  uint32_t zeros0_;  // zero_bytes at load(), all of them among the first_ bytes
  uint32_t left_;    // member bytes not yet in the buffer
  uint32_t read_;    // member bytes in the buffer that the archive delivered
  uint32_t limit_;
  FILE* file_;
};

// The reader interface of BitReader over a BufferedBitReader.
struct BufferedBits {
  BufferedBitReader& stream;
  BufferedBitReader::Cursor cur;

  void load() { cur = stream.load(); }
  void store() { stream.store(cur); }
  // Call before each item: at least 56 bits, more than a symbol, a
  // position symbol and its extra bits take.
  void ensure() {
    if (cur.next > stream.limit()) cur = stream.refill(cur);
    BufferedBitReader::top_up(cur);
  }
  uint32_t window() const { return static_cast<uint32_t>(cur.bits >> 32); }
  uint32_t peek(int n) const { return static_cast<uint32_t>(cur.bits >> (64 - n)); }
  void consume(int n) {
    cur.bits <<= n;
    cur.count -= static_cast<uint32_t>(n);
  }
  unsigned int getbits(int n) {
    const unsigned int x = n == 0 ? 0 : peek(n);
    consume(n);
    return x;
  }
};

#endif
