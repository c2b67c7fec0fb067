// IO: the bit reader of the compressed stream.
#include <cstring>

#include "ar/bitreader.h"

uint32_t bitbuf;
unsigned int byte_buf;
int byte_bits;
uint32_t zero_bytes;
const unsigned char* ahead_next;
const unsigned char* ahead_end;

// A new member: nothing read ahead of an earlier stream is taken.
void init_getbits() {
  bitbuf = 0;
  byte_buf = 0;
  byte_bits = 0;
  zero_bytes = 0;
  ahead_next = ahead_end = nullptr;
  fillbuf(32);
}

void fillbuf(int n) {
  BitReader r;
  r.load();
  r.consume(n);
  r.store();
}

unsigned int getbits(int n) {
  BitReader r;
  r.load();
  const unsigned int x = r.getbits(n);
  r.store();
  return x;
}

unsigned char BufferedBitReader::buf_[SIZE];

void hand_back_read_ahead() {
  if (ahead_next != ahead_end) fseek(arcfile, -static_cast<long>(ahead_end - ahead_next), SEEK_CUR);
  ahead_next = ahead_end = nullptr;
}

BufferedBitReader::Cursor BufferedBitReader::load() {
  // The 32 + byte_bits bits not yet consumed end on a byte boundary. The
  // bytes read ahead (which lie in buf_) follow them.
  first_ = byte_bits == 0 ? 4 : 5;
  const uint32_t ahead = static_cast<uint32_t>(ahead_end - ahead_next);
  if (ahead != 0) memmove(buf_ + first_, ahead_next, ahead);
  ahead_next = ahead_end = nullptr;
  const uint64_t held =
      (static_cast<uint64_t>(bitbuf) << byte_bits) | (byte_buf & ((1u << byte_bits) - 1));
  for (uint32_t i = 0; i < first_; i++)
    buf_[i] = static_cast<unsigned char>(held >> (8 * (first_ - 1 - i)));
  origin_ = 0;
  filled_ = first_ + ahead;
  left0_ = compsize;
  left_ = compsize - ahead;
  zeros0_ = zero_bytes;
  read_ = ahead;
  file_ = arcfile;
  // Start with the whole bytes of the bits not yet consumed in bits.
  const uint32_t skip = first_ * 8 - static_cast<uint32_t>(32 + byte_bits);
  Cursor c = refill({0, 0, 0});
  top_up(c);
  c.bits <<= skip;
  c.count -= skip;
  return c;
}

BufferedBitReader::Cursor BufferedBitReader::refill(Cursor c) {
  const uint32_t drop = c.next > HISTORY ? c.next - HISTORY : 0;
  memmove(buf_, buf_ + drop, filled_ - drop);
  origin_ += drop;
  filled_ -= drop;
  c.next -= drop;
  uint32_t want = filled_ < CAPACITY ? CAPACITY - filled_ : 0;
  if (left_ < want) want = left_;
  if (want != 0) {
    const size_t got = fread(buf_ + filled_, 1, want, file_);
    memset(buf_ + filled_ + got, 0xFF, want - got);
    read_ += static_cast<uint32_t>(got);
    left_ -= want;
    filled_ += want;
  }
  if (left_ == 0) {
    memset(buf_ + filled_, 0, SIZE - filled_);
    filled_ = SIZE - 8;
  }
  limit_ = filled_ - 8;
  return c;
}

void BufferedBitReader::store(Cursor c) {
  if (c.next > limit_) c = refill(c);
  top_up(c);
  const uint32_t consumed = (origin_ + c.next) * 8 - c.count;  // stream bits
  uint32_t taken = (consumed + 32 + 7) >> 3;                   // stream bytes BitReader would hold
  if (taken < first_) taken = first_;
  const uint32_t data_taken = taken - first_ < left0_ ? taken - first_ : left0_;
  compsize = left0_ - data_taken;
  zero_bytes = zeros0_ + (taken - first_ - data_taken);
  if (read_ > data_taken) {
    ahead_next = buf_ + first_ + data_taken - origin_;
    ahead_end = buf_ + first_ + read_ - origin_;
  }
  byte_bits = static_cast<int>(taken * 8 - (consumed + 32));
  bitbuf = static_cast<uint32_t>(c.bits >> 32);
  byte_buf = buf_[taken - 1 - origin_];
}
