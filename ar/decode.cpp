// DECODE: the copy loop of the lh5 decoder. The caller's chunk buffer is the
// 8192-byte window: every call but a member's last fills all of it.
#include <cstring>

#include "ar/huf_tables.h"

constexpr unsigned int WINDOW_MASK = CHUNK_SIZE - 1;

static int32_t copy_left;      // bytes of the current match still to copy
static unsigned int copy_pos;  // window position of the next byte to copy

void decode_start()
{
    huf_decode_start();
    copy_left = 0;
}

// Copies as much of the pending match as fits before count; returns the new r.
static unsigned int copy_match(unsigned char* buffer, unsigned int r, unsigned int count)
{
    const unsigned int n = static_cast<unsigned int>(copy_left) < count - r
                               ? static_cast<unsigned int>(copy_left)
                               : count - r;
    unsigned int from = copy_pos;
    copy_left -= static_cast<int32_t>(n);
    copy_pos = (from + n) & WINDOW_MASK;
    // A source at or after the target, or wholly before it, copies like
    // memmove; a source just behind the target repeats bytes just written.
    if (from + n <= CHUNK_SIZE && (from >= r || from + n <= r)) {
        memmove(buffer + r, buffer + from, n);
        return r + n;
    }
    const unsigned int end = r + n;
    while (r < end) {
        buffer[r++] = buffer[from];
        from = (from + 1) & WINDOW_MASK;
    }
    return r;
}

void decode(unsigned int count, unsigned char* buffer)
{
    unsigned int r = 0;
    if (copy_left > 0) {
        r = copy_match(buffer, r, count);
        if (r == count)
            return;
    }
    BitReader bits;
    bits.load();
    for (;;) {
        const unsigned int c = next_char_symbol(bits);
        if (c < 256) {
            buffer[r++] = static_cast<unsigned char>(c);
            if (r == count)
                break;
        } else {
            copy_left = static_cast<int32_t>(c - 253);
            copy_pos = (r - next_position(bits) - 1) & WINDOW_MASK;
            r = copy_match(buffer, r, count);
            if (r == count)
                break;
        }
    }
    bits.store();
}
