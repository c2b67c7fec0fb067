// The bit reader's state as a value that a decoding loop keeps in registers.
#ifndef AR_BITREADER_H
#define AR_BITREADER_H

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

#endif
