// The bit reader's state as a value that a decoding loop keeps in registers.
#ifndef AR_BITREADER_H
#define AR_BITREADER_H

#include <cstring>

#include "ar/arlib.h"

// Holds the 32 bits of bitbuf followed by the bits of byte_buf not yet moved
// into it, and takes a byte from the archive only when fewer than 32 bits
// would remain, exactly as fillbuf does, so the archive position and
// compsize are the same. load() copies the module state in, store() back.
struct BitReader {
    uint64_t acc;       // the low `avail` bits are the stream's next bits, first bit highest
    int avail;          // 32 to 40 between calls
    uint32_t left;      // compsize
    unsigned int last;  // byte_buf: the byte fetched last
    FILE* file;

    void load()
    {
        avail = 32 + byte_bits;
        acc = (static_cast<uint64_t>(bitbuf) << byte_bits) | (byte_buf & ((1u << byte_bits) - 1));
        left = compsize;
        last = byte_buf;
        file = arcfile;
    }

    void store() const
    {
        byte_bits = avail - 32;
        bitbuf = static_cast<uint32_t>(acc >> byte_bits);
        byte_buf = last;
        compsize = left;
    }

    // Zero bits past the member's data; one bits past the end of the file.
    unsigned int next_byte()
    {
        if (left == 0)
            return last = 0;
        left--;
        const int c = getc_unlocked(file);
        return last = (c == EOF ? 0xFF : static_cast<unsigned int>(c));
    }

    // bitbuf: the next 32 bits.
    uint32_t window() const
    {
        return static_cast<uint32_t>(acc >> (avail - 32));
    }

    // The next n bits (1 to 32), not consumed.
    uint32_t peek(int n) const
    {
        return window() >> (32 - n);
    }

    // Drops n bits (0 to 32) and refills to 32.
    void consume(int n)
    {
        avail -= n;
        while (avail < 32) {
            acc = (acc << 8) | next_byte();
            avail += 8;
        }
    }

    unsigned int getbits(int n)
    {
        const unsigned int x = n == 0 ? 0 : peek(n);
        consume(n);
        return x;
    }
};

// The same stream for the copy loop: the member's data is read ahead into a
// static buffer and moved into a 64-bit register eight bytes at a time.
// store() hands back the bytes read ahead (a seek within the stream's
// buffer) and leaves bitbuf, byte_buf, byte_bits, compsize and the archive
// position exactly as BitReader would have them after the same bits.
class BufferedBitReader {
public:
    // The part that changes per symbol, passed by value so that the copy
    // loop keeps it in registers.
    struct Cursor {
        uint64_t bits;   // the next `count` bits of the stream, first bit highest
        uint32_t count;
        uint32_t next;   // buffer index of the byte after those bits
        uint32_t limit;  // a buffer refill is due when next passes it
    };

    Cursor load();
    void store(Cursor c);
    Cursor refill(Cursor c);

    // Tops bits up to at least 56 valid bits.
    static void top_up(Cursor& c)
    {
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
    static constexpr uint32_t HISTORY = 8;  // bytes kept before next: those in bits
    static constexpr uint32_t CAPACITY = 2048;

    // The stream is viewed from load(): the bytes that hold the bits already
    // taken, then the member's remaining data (0xFF past the end of the
    // file), then zeros. buf_[0] is stream byte origin_; filled_ bytes are
    // valid and 8 more are readable.
    static unsigned char buf_[CAPACITY + 8];
    uint32_t origin_;
    uint32_t filled_;
    uint32_t first_;   // bytes already taken at load()
    uint32_t left0_;   // compsize at load()
    uint32_t left_;    // member bytes not yet in the buffer
    uint32_t read_;    // bytes fread has delivered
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
    void ensure()
    {
        if (cur.next > cur.limit)
            cur = stream.refill(cur);
        BufferedBitReader::top_up(cur);
    }
    uint32_t window() const { return static_cast<uint32_t>(cur.bits >> 32); }
    uint32_t peek(int n) const { return static_cast<uint32_t>(cur.bits >> (64 - n)); }
    void consume(int n)
    {
        cur.bits <<= n;
        cur.count -= static_cast<uint32_t>(n);
    }
    unsigned int getbits(int n)
    {
        const unsigned int x = n == 0 ? 0 : peek(n);
        consume(n);
        return x;
    }
};

#endif
