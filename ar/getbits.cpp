// IO: the bit reader of the compressed stream.
#include <cstring>

#include "ar/bitreader.h"

uint32_t bitbuf;
unsigned int byte_buf;
int byte_bits;

void init_getbits()
{
    bitbuf = 0;
    byte_buf = 0;
    byte_bits = 0;
    fillbuf(32);
}

void fillbuf(int n)
{
    BitReader r;
    r.load();
    r.consume(n);
    r.store();
}

unsigned int getbits(int n)
{
    BitReader r;
    r.load();
    const unsigned int x = r.getbits(n);
    r.store();
    return x;
}

unsigned char BufferedBitReader::buf_[CAPACITY + 8];

BufferedBitReader::Cursor BufferedBitReader::load()
{
    // The 32 + byte_bits bits not yet consumed end on a byte boundary.
    first_ = byte_bits == 0 ? 4 : 5;
    const uint64_t held = (static_cast<uint64_t>(bitbuf) << byte_bits) | (byte_buf & ((1u << byte_bits) - 1));
    for (uint32_t i = 0; i < first_; i++)
        buf_[i] = static_cast<unsigned char>(held >> (8 * (first_ - 1 - i)));
    origin_ = 0;
    filled_ = first_;
    left0_ = left_ = compsize;
    read_ = 0;
    file_ = arcfile;
    // Start with the whole bytes of the bits not yet consumed in bits.
    const uint32_t skip = first_ * 8 - static_cast<uint32_t>(32 + byte_bits);
    Cursor c = refill({0, 0, 0, 0});
    top_up(c);
    c.bits <<= skip;
    c.count -= skip;
    return c;
}

BufferedBitReader::Cursor BufferedBitReader::refill(Cursor c)
{
    const uint32_t drop = c.next > HISTORY ? c.next - HISTORY : 0;
    memmove(buf_, buf_ + drop, filled_ - drop);
    origin_ += drop;
    filled_ -= drop;
    c.next -= drop;
    uint32_t want = CAPACITY - filled_;
    if (left_ < want)
        want = left_;
    if (want != 0) {
        const size_t got = fread(buf_ + filled_, 1, want, file_);
        memset(buf_ + filled_ + got, 0xFF, want - got);
        read_ += static_cast<uint32_t>(got);
        left_ -= want;
        filled_ += want;
    }
    if (left_ == 0) {
        memset(buf_ + filled_, 0, CAPACITY + 8 - filled_);
        filled_ = CAPACITY;
    }
    c.limit = filled_ - 8;
    return c;
}

void BufferedBitReader::store(Cursor c)
{
    if (c.next > c.limit)
        c = refill(c);
    top_up(c);
    const uint32_t consumed = (origin_ + c.next) * 8 - c.count;  // stream bits
    uint32_t taken = (consumed + 32 + 7) >> 3;  // stream bytes BitReader would hold
    if (taken < first_)
        taken = first_;
    const uint32_t data_taken = taken - first_ < left0_ ? taken - first_ : left0_;
    compsize = left0_ - data_taken;
    if (read_ > data_taken)
        fseek(file_, -static_cast<long>(read_ - data_taken), SEEK_CUR);
    byte_bits = static_cast<int>(taken * 8 - (consumed + 32));
    bitbuf = static_cast<uint32_t>(c.bits >> 32);
    byte_buf = buf_[taken - 1 - origin_];
}
