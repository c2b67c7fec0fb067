// ENCODE: the lh5 compressor's sliding window and match finder.
//
// The strings that begin at the last 8192 positions are held in a trie with
// compressed paths. Node numbers: 1..8191 internal nodes, 8192..8447 the
// roots (one per first byte), 8192..16383 the leaves (leaf p is position p),
// 16384..28911 the heads of the hashed child lists. Roots and leaves share
// numbers but not arrays, so they never collide.
#include <cstdlib>
#include <cstring>

#include "ar/arlib.h"

namespace {

constexpr int DICSIZ = 8192;       // window size, the distance limit
constexpr int MAXMATCH = 256;
constexpr int THRESHOLD = 3;       // shorter matches are sent as literals
constexpr int WINDOW_SIZE = 2 * DICSIZ + MAXMATCH;
constexpr int NODE_COUNT = DICSIZ + 256;           // internal nodes and roots
constexpr int HEAD_LIMIT = NODE_COUNT + 16 * 255 + 2 * DICSIZ;  // 28912
constexpr int ROOT = DICSIZ;       // root of the strings that begin with byte b: ROOT + b
constexpr short MARK = static_cast<short>(0x8000);  // update mark of node_pos

}  // namespace

static unsigned char* window_buf;
static unsigned char* node_level;  // internal nodes: bytes shared below; roots: 1
static unsigned char* child_count; // children of an internal node, modulo 256
static short* node_pos;            // a recent position through the node, maybe marked
static short* tree_parent;
static short* link_prev;
static short* link_next;           // child lists, the free list, replacement records

static short cur_pos;
static short match_pos;
static int match_len;
static short free_node;
static int lookahead;

// Head of the list that holds the child of q whose strings continue with c.
static inline int list_head(int q, int c)
{
    return q + (c << 4) + 2 * DICSIZ;
}

// A position as the tree holds it (8192..16383, unmarked), as a place in
// window_buf: positions not below cur_pos date from before the last slide.
static inline int window_place(int pos)
{
    return pos >= cur_pos ? pos - DICSIZ : pos;
}

template <typename T>
static T* alloc_array(int count)
{
    T* p = static_cast<T*>(malloc(sizeof(T) * static_cast<size_t>(count)));
    if (p == nullptr)
        error("Out of memory.");
    return p;
}

static void alloc_encoder()
{
    if (window_buf != nullptr)
        return;
    window_buf = alloc_array<unsigned char>(WINDOW_SIZE);
    node_level = alloc_array<unsigned char>(NODE_COUNT);
    child_count = alloc_array<unsigned char>(NODE_COUNT);
    node_pos = alloc_array<short>(NODE_COUNT);
    tree_parent = alloc_array<short>(2 * DICSIZ);
    link_prev = alloc_array<short>(2 * DICSIZ);
    link_next = alloc_array<short>(HEAD_LIMIT);
}

static void init_tree()
{
    for (int i = ROOT; i < ROOT + 256; i++) {
        node_level[i] = 1;
        node_pos[i] = 0;
    }
    for (int i = DICSIZ; i < 2 * DICSIZ; i++)
        tree_parent[i] = 0;
    free_node = 1;
    for (int i = 1; i < DICSIZ - 1; i++)
        link_next[i] = static_cast<short>(i + 1);
    link_next[DICSIZ - 1] = 0;
    for (int i = 2 * DICSIZ; i < HEAD_LIMIT; i++)
        link_next[i] = 0;
}

// The child of q on the list of (q, c), or 0; tree_parent[0] stops the walk.
static short find_child(short q, unsigned char c)
{
    short r = link_next[list_head(q, c)];
    tree_parent[0] = q;
    while (tree_parent[r] != q)
        r = link_next[r];
    return r;
}

static void add_child(short q, unsigned char c, short r)
{
    const int h = list_head(q, c);
    const short t = link_next[h];
    link_next[h] = r;
    link_next[r] = t;
    link_prev[t] = r;
    link_prev[r] = static_cast<short>(h);
    tree_parent[r] = q;
    child_count[q]++;
}

// Puts node to in node from's place on from's list.
static inline void take_place(short to, short from)
{
    const short prev = link_prev[from];
    link_prev[to] = prev;
    link_next[prev] = to;
    const short next = link_next[from];
    link_next[to] = next;
    link_prev[next] = to;
}

static inline void unlink(short r)
{
    const short prev = link_prev[r];
    const short next = link_next[r];
    link_next[prev] = next;
    link_prev[next] = prev;
}

// Inserts a new internal node above old at depth match_len, where the
// current string leaves old's strings.
void split(short old)
{
    const short fresh = free_node;
    free_node = link_next[fresh];
    child_count[fresh] = 0;
    take_place(fresh, old);
    tree_parent[fresh] = tree_parent[old];
    node_level[fresh] = static_cast<unsigned char>(match_len);
    node_pos[fresh] = cur_pos;
    add_child(fresh, window_buf[match_pos + match_len], old);
    add_child(fresh, window_buf[cur_pos + match_len], cur_pos);
}

// Inserts the leaf cur_pos and leaves the longest match in match_len and
// match_pos. After a match of 4 or more the search starts from the leaf of
// the position after the previous match, which shares all but one byte.
__attribute__((flatten)) static void insert_and_match()
{
    short q, r;
    if (match_len >= 4) {
        match_len--;
        r = static_cast<short>((match_pos + 1) | DICSIZ);
        while ((q = tree_parent[r]) == 0)
            r = link_next[r];  // a replaced leaf leads to its successor
        while (node_level[q] >= match_len) {
            r = q;
            q = tree_parent[q];
        }
        short t = q;
        while (node_pos[t] < 0) {
            node_pos[t] = cur_pos;
            t = tree_parent[t];
        }
        if (t < DICSIZ)
            node_pos[t] = static_cast<short>(cur_pos | MARK);
    } else {
        q = static_cast<short>(window_buf[cur_pos] + ROOT);
        const unsigned char c = window_buf[cur_pos + 1];
        if ((r = find_child(q, c)) == 0) {
            add_child(q, c, cur_pos);
            match_len = 1;
            return;
        }
        match_len = 2;
    }

    const unsigned char* const cur = window_buf + cur_pos;
    for (;;) {
        int j;
        if (r >= DICSIZ) {
            j = MAXMATCH;
            match_pos = r;
        } else {
            j = node_level[r];
            match_pos = static_cast<short>(node_pos[r] & 0x7FFF);
        }
        if (match_pos >= cur_pos)
            match_pos = static_cast<short>(match_pos - DICSIZ);
        const unsigned char* const old = window_buf + match_pos;
        int len = match_len;
        // Eight bytes at a time while a whole word lies below the limit; the
        // byte loop then finds the first difference.
        while (len + 8 <= j) {
            uint64_t a, b;
            memcpy(&a, cur + len, 8);
            memcpy(&b, old + len, 8);
            if (a != b)
                break;
            len += 8;
        }
        for (; len < j; len++) {
            if (cur[len] != old[len]) {
                match_len = len;
                split(r);
                return;
            }
        }
        match_len = len;
        if (match_len >= MAXMATCH)
            break;
        node_pos[r] = cur_pos;
        q = r;
        const unsigned char c = cur[match_len];
        if ((r = find_child(q, c)) == 0) {
            add_child(q, c, cur_pos);
            return;
        }
        match_len++;
    }

    // All 256 bytes match the leaf r: the new leaf takes its place, and r
    // keeps a record of its successor.
    take_place(cur_pos, r);
    tree_parent[cur_pos] = q;
    tree_parent[r] = 0;
    link_next[r] = cur_pos;
}

// Removes the leaf cur_pos, whose string has just left the window. A node
// left with one child is merged away, its position passed upward.
static void remove_node()
{
    if (tree_parent[cur_pos] == 0)
        return;
    unlink(cur_pos);
    const short r = tree_parent[cur_pos];
    tree_parent[cur_pos] = 0;
    if (r >= DICSIZ || --child_count[r] > 1)
        return;

    const int t = window_place(node_pos[r] & 0x7FFF);
    int s = t;
    short q = tree_parent[r];
    int u;
    while ((u = node_pos[q]) < 0) {
        u = window_place(u & 0x7FFF);
        if (u > s)
            s = u;
        node_pos[q] = static_cast<short>(s | DICSIZ);
        q = tree_parent[q];
    }
    if (q < DICSIZ) {
        u = window_place(node_pos[q]);
        if (u > s)
            s = u;
        node_pos[q] = static_cast<short>(s | DICSIZ | MARK);
    }

    const short child = find_child(r, window_buf[t + node_level[r]]);
    unlink(child);
    take_place(child, r);
    tree_parent[child] = tree_parent[r];
    tree_parent[r] = 0;
    link_next[r] = free_node;
    free_node = r;
}

// Advances one position, sliding the window every 8192 positions.
__attribute__((flatten)) static void next_match()
{
    lookahead--;
    cur_pos++;
    if (cur_pos == 2 * DICSIZ) {
        memmove(window_buf, window_buf + DICSIZ, DICSIZ + MAXMATCH);
        lookahead += fread_crc(window_buf + DICSIZ + MAXMATCH, DICSIZ, infile);
        cur_pos = DICSIZ;
        fputc('.', stderr);
    }
    remove_node();
    insert_and_match();
}

// Compresses infile from its current place to its end. The window is cleared
// first, so the output depends on the input alone.
void encode()
{
    alloc_encoder();
    init_tree();
    huf_encode_start();
    memset(window_buf, 0, WINDOW_SIZE);

    lookahead = fread_crc(window_buf + DICSIZ, DICSIZ + MAXMATCH, infile);
    fputc('.', stderr);

    match_len = 0;
    cur_pos = DICSIZ;
    insert_and_match();
    if (match_len > lookahead)
        match_len = lookahead;

    while (lookahead > 0 && !unpackable) {
        int last_len = match_len;
        const short last_pos = match_pos;
        next_match();
        if (match_len > lookahead)
            match_len = lookahead;
        if (match_len > last_len || last_len < THRESHOLD) {
            output(window_buf[cur_pos - 1], 0);
        } else {
            output(static_cast<unsigned int>(last_len + 253),
                   static_cast<unsigned int>(cur_pos - last_pos - 2) & (DICSIZ - 1));
            while (--last_len > 0)
                next_match();
            if (match_len > lookahead)
                match_len = lookahead;
        }
    }
    huf_encode_end();
}
