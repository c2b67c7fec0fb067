// ENCODE: the lh5 compressor's sliding window and match finder.
//
// The strings that begin at the last 8192 positions are held in a trie with
// compressed paths. Node numbers: 1..8191 internal nodes, 8192..8447 the
// roots (one per first byte), 8192..16383 the leaves (leaf p is position p),
// 16384..32767 the heads of the hashed child lists. Roots and leaves share
// numbers but not fields, so they never collide.
#include <cstdlib>
#include <cstring>

#include "ar/arlib.h"

namespace {

constexpr int DICSIZ = 8192;  // window size, the distance limit
constexpr int MAXMATCH = 256;
constexpr int THRESHOLD = 3;  // shorter matches are sent as literals
constexpr int WINDOW_SIZE = 2 * DICSIZ + MAXMATCH;
constexpr int HEAD_COUNT = 1 << 14;
constexpr int HEAD_BASE = 2 * DICSIZ;               // the first list head
constexpr int NODE_SLOTS = HEAD_BASE + HEAD_COUNT;  // 32768
constexpr int ROOT = DICSIZ;  // root of the strings that begin with byte b: ROOT + b
constexpr short MARK = static_cast<short>(0x8000);  // update mark of node_pos

// The fields of one node number. An internal node uses all of them; a leaf
// tree_parent, link_prev and link_next; a root node_level, child_count and
// node_pos; a list head link_next alone. Kept together, a walk through the
// tree touches one place per node.
struct TreeNode {
  short tree_parent;
  short link_prev;
  short link_next;            // child lists, the free list, replacement records
  short node_pos;             // a recent position through the node, maybe marked
  unsigned char node_level;   // internal nodes: bytes shared below; roots: 1
  unsigned char child_count;  // children of an internal node, modulo 256
};

}  // namespace

static unsigned char* window_buf;
static TreeNode* nodes;

static short cur_pos;
static short match_pos;
static int match_len;
static short free_node;
static int lookahead;

// Head of the list that holds the child of q whose strings continue with c.
// The byte is spread over the node number's bits twice, so that the
// children of nearby nodes and of the roots fall on different heads.
static inline int list_head(int q, int c) {
  return HEAD_BASE + ((q ^ (c << 5) ^ (c << 11)) & (HEAD_COUNT - 1));
}

// A position as the tree holds it (8192..16383, unmarked), as a place in
// window_buf: positions not below cur_pos date from before the last slide.
static inline int window_place(int pos) { return pos >= cur_pos ? pos - DICSIZ : pos; }

template <typename T>
static T* alloc_array(int count) {
  T* p = static_cast<T*>(malloc(sizeof(T) * static_cast<size_t>(count)));
  if (p == nullptr) error("Out of memory.");
  return p;
}

static void alloc_encoder() {
  if (window_buf != nullptr) return;
  window_buf = alloc_array<unsigned char>(WINDOW_SIZE);
  nodes = alloc_array<TreeNode>(NODE_SLOTS);
}

static void init_tree() {
  for (int i = ROOT; i < ROOT + 256; i++) {
    nodes[i].node_level = 1;
    nodes[i].node_pos = 0;
  }
  for (int i = DICSIZ; i < 2 * DICSIZ; i++) nodes[i].tree_parent = 0;
  free_node = 1;
  for (int i = 1; i < DICSIZ - 1; i++) nodes[i].link_next = static_cast<short>(i + 1);
  nodes[DICSIZ - 1].link_next = 0;
  for (int i = HEAD_BASE; i < NODE_SLOTS; i++) nodes[i].link_next = 0;
}

// The child of q on the list of (q, c), or 0; nodes[0].tree_parent stops the walk.
static short find_child(short q, unsigned char c) {
  short r = nodes[list_head(q, c)].link_next;
  nodes[0].tree_parent = q;
  while (nodes[r].tree_parent != q) r = nodes[r].link_next;
  return r;
}

static void add_child(short q, unsigned char c, short r) {
  const int h = list_head(q, c);
  const short t = nodes[h].link_next;
  nodes[h].link_next = r;
  nodes[r].link_next = t;
  nodes[t].link_prev = r;
  nodes[r].link_prev = static_cast<short>(h);
  nodes[r].tree_parent = q;
  nodes[q].child_count++;
}

// Puts node to in node from's place on from's list.
static inline void take_place(short to, short from) {
  const short prev = nodes[from].link_prev;
  nodes[to].link_prev = prev;
  nodes[prev].link_next = to;
  const short next = nodes[from].link_next;
  nodes[to].link_next = next;
  nodes[next].link_prev = to;
}

static inline void unlink(short r) {
  const short prev = nodes[r].link_prev;
  const short next = nodes[r].link_next;
  nodes[prev].link_next = next;
  nodes[next].link_prev = prev;
}

// Inserts a new internal node above old at depth match_len, where the
// current string leaves old's strings.
void split(short old) {
  const short fresh = free_node;
  free_node = nodes[fresh].link_next;
  nodes[fresh].child_count = 0;
  take_place(fresh, old);
  nodes[fresh].tree_parent = nodes[old].tree_parent;
  nodes[fresh].node_level = static_cast<unsigned char>(match_len);
  nodes[fresh].node_pos = cur_pos;
  add_child(fresh, window_buf[match_pos + match_len], old);
  add_child(fresh, window_buf[cur_pos + match_len], cur_pos);
}

// Inserts the leaf cur_pos and leaves the longest match in match_len and
// match_pos. After a match of 4 or more the search starts from the leaf of
// the position after the previous match, which shares all but one byte.
__attribute__((flatten)) static void insert_and_match() {
  short q, r;
  if (match_len >= 4) {
    match_len--;
    r = static_cast<short>((match_pos + 1) | DICSIZ);
    while ((q = nodes[r].tree_parent) == 0)
      r = nodes[r].link_next;  // a replaced leaf leads to its successor
    while (nodes[q].node_level >= match_len) {
      r = q;
      q = nodes[q].tree_parent;
    }
    short t = q;
    while (nodes[t].node_pos < 0) {
      nodes[t].node_pos = cur_pos;
      t = nodes[t].tree_parent;
    }
    if (t < DICSIZ) nodes[t].node_pos = static_cast<short>(cur_pos | MARK);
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
      j = nodes[r].node_level;
      match_pos = static_cast<short>(nodes[r].node_pos & 0x7FFF);
    }
    if (match_pos >= cur_pos) match_pos = static_cast<short>(match_pos - DICSIZ);
    const unsigned char* const old = window_buf + match_pos;
    int len = match_len;
    // Eight bytes at a time while a whole word lies below the limit; the
    // byte loop then finds the first difference.
    while (len + 8 <= j) {
      uint64_t a, b;
      memcpy(&a, cur + len, 8);
      memcpy(&b, old + len, 8);
      if (a != b) break;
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
    if (match_len >= MAXMATCH) break;
    nodes[r].node_pos = cur_pos;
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
  nodes[cur_pos].tree_parent = q;
  nodes[r].tree_parent = 0;
  nodes[r].link_next = cur_pos;
}

// Removes the leaf cur_pos, whose string has just left the window. A node
// left with one child is merged away, its position passed upward.
static void remove_node() {
  if (nodes[cur_pos].tree_parent == 0) return;
  unlink(cur_pos);
  const short r = nodes[cur_pos].tree_parent;
  nodes[cur_pos].tree_parent = 0;
  if (r >= DICSIZ || --nodes[r].child_count > 1) return;

  const int t = window_place(nodes[r].node_pos & 0x7FFF);
  int s = t;
  short q = nodes[r].tree_parent;
  int u;
  while ((u = nodes[q].node_pos) < 0) {
    u = window_place(u & 0x7FFF);
    if (u > s) s = u;
    nodes[q].node_pos = static_cast<short>(s | DICSIZ);
    q = nodes[q].tree_parent;
  }
  if (q < DICSIZ) {
    u = window_place(nodes[q].node_pos);
    if (u > s) s = u;
    nodes[q].node_pos = static_cast<short>(s | DICSIZ | MARK);
  }

  const short child = find_child(r, window_buf[t + nodes[r].node_level]);
  unlink(child);
  take_place(child, r);
  nodes[child].tree_parent = nodes[r].tree_parent;
  nodes[r].tree_parent = 0;
  nodes[r].link_next = free_node;
  free_node = r;
}

// Advances one position, sliding the window every 8192 positions.
__attribute__((flatten)) static void next_match() {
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
void encode() {
  alloc_encoder();
  init_tree();
  huf_encode_start();
  memset(window_buf, 0, WINDOW_SIZE);

  lookahead = fread_crc(window_buf + DICSIZ, DICSIZ + MAXMATCH, infile);
  fputc('.', stderr);

  match_len = 0;
  cur_pos = DICSIZ;
  insert_and_match();
  if (match_len > lookahead) match_len = lookahead;

  while (lookahead > 0 && !unpackable) {
    int last_len = match_len;
    const short last_pos = match_pos;
    next_match();
    if (match_len > lookahead) match_len = lookahead;
    if (match_len > last_len || last_len < THRESHOLD) {
      output(window_buf[cur_pos - 1], 0);
    } else {
      output(static_cast<unsigned int>(last_len + 253),
             static_cast<unsigned int>(cur_pos - last_pos - 2) & (DICSIZ - 1));
      while (--last_len > 0) next_match();
      if (match_len > lookahead) match_len = lookahead;
    }
  }
  huf_encode_end();
}
