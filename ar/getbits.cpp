// IO: the bit reader of the compressed stream.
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
