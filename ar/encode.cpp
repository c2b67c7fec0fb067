// ENCODE: the lh5 compressor's sliding window and match finder.
//
// The strings that begin at the last 8192 positions are held in a trie with
// compressed paths. Node numbers: 1..8191 internal nodes, 8192..8447 the
// roots (one per first byte), 8192..16383 the leaves (leaf p is position p),
// 16384..81919 the heads of the hashed child lists. Roots and leaves share
// numbers but not fields, so they never collide.
//
// The walks are bound by memory latency and by branches on unpredictable
// data, so every node number below 16384 has one 16-byte row (one cache
// line, found without a branch), and a node's link_prev points straight at
// the link_next that holds it, whether in a row or in a list head, so that
// unlinking needs no test of which of the two it is.
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "ar/arlib.h"

namespace {

constexpr int WINDOW_SIZE = 2 * DICSIZ + MAXMATCH;
constexpr int HEAD_COUNT = 1 << 16;
constexpr int HEAD_BASE = 2 * DICSIZ;  // the first list head
constexpr int ROOT = DICSIZ;           // root of the strings that begin with byte b: ROOT + b
constexpr short MARK = static_cast<short>(0x8000);  // update mark of node_pos

// The row of a node number below 16384. An internal node uses all fields, a
// leaf the first three, a root node_pos, node_level and the child fields.
struct TreeNode {
  short tree_parent;
  short link_next;            // child lists, the free list, replacement records
  int link_prev;              // the slot (see below) of the link_next that holds this node
  short node_pos;             // a recent position through the node, maybe marked
  unsigned char node_level;   // internal nodes: bytes shared below; roots: 1
  unsigned char child_count;  // children of an internal node, modulo 256
  short child_xor;            // XOR of the children's numbers: the child itself once one is left
};

// The rows and then the list heads lie in one block of 16-bit slots, so a
// link_next anywhere is known by its slot number.
constexpr int ROW_SLOTS = sizeof(TreeNode) / sizeof(short);
constexpr int HEAD_SLOT = HEAD_BASE * ROW_SLOTS;  // list head h at HEAD_SLOT + h - HEAD_BASE

}  // namespace

static unsigned char* window_buf;
static TreeNode* nodes;  // nodes[0].tree_parent stops find_child
static short* slots;     // the block as slots

static short cur_pos;
static short match_pos;
static int match_len;
static short free_node;
static int lookahead;

// Head of the list that holds the child of q whose strings continue with c.
// The byte fills the high bits, so the children of one node fall on
// distinct heads (find_child relies on it); with four heads per node the
// lists are mostly one node long.
static inline int list_head(int q, int c) {
  return HEAD_BASE + ((q ^ (c << 8)) & (HEAD_COUNT - 1));
}

// The slots of list head h and of node r's link_next.
static inline int head_slot(int h) { return HEAD_SLOT + h - HEAD_BASE; }
static inline int next_slot(int r) {
  return r * ROW_SLOTS + static_cast<int>(offsetof(TreeNode, link_next) / sizeof(short));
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
  window_buf = alloc_array<unsigned char>(WINDOW_SIZE + 8);  // common_length reads ahead
  slots = alloc_array<short>(HEAD_SLOT + HEAD_COUNT);
  nodes = reinterpret_cast<TreeNode*>(slots);
  // The descent reads node_level and node_pos of leaves too (and drops
  // them); cleared once, they are never indeterminate.
  memset(nodes, 0, sizeof(TreeNode) * 2 * DICSIZ);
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
  for (int i = 0; i < HEAD_COUNT; i++) slots[HEAD_SLOT + i] = 0;
}

// The child of q on the list of (q, c), or 0, where the sentinel stops the walk.
static short find_child(short q, unsigned char c) {
  short r = slots[head_slot(list_head(q, c))];
  nodes[0].tree_parent = q;
  while (nodes[r].tree_parent != q) r = nodes[r].link_next;
  return r;
}

static void add_child(short q, unsigned char c, short r) {
  const int h = head_slot(list_head(q, c));
  const short t = slots[h];
  slots[h] = r;
  nodes[r].link_next = t;
  nodes[t].link_prev = next_slot(r);
  nodes[r].link_prev = h;
  nodes[r].tree_parent = q;
  nodes[q].child_count++;
  nodes[q].child_xor ^= r;
}

// Puts node to in node from's place on from's list and below from's parent.
static inline void take_place(short to, short from) {
  const short parent = nodes[from].tree_parent;
  const short next = nodes[from].link_next;
  const int prev = nodes[from].link_prev;
  nodes[to].tree_parent = parent;
  nodes[to].link_next = next;
  nodes[to].link_prev = prev;
  nodes[parent].child_xor ^= static_cast<short>(to ^ from);
  slots[prev] = to;
  nodes[next].link_prev = next_slot(to);
}

static inline void unlink(short r) {
  const short next = nodes[r].link_next;
  const int prev = nodes[r].link_prev;
  slots[prev] = next;
  nodes[next].link_prev = prev;
}

// Inserts a new internal node above old at depth match_len, where the
// current string leaves old's strings.
void split(short old) {
  const short fresh = free_node;
  TreeNode& node = nodes[fresh];
  free_node = node.link_next;
  take_place(fresh, old);
  node.node_pos = cur_pos;
  node.node_level = static_cast<unsigned char>(match_len);
  node.child_count = 0;
  node.child_xor = 0;
  add_child(fresh, window_buf[match_pos + match_len], old);
  add_child(fresh, window_buf[cur_pos + match_len], cur_pos);
}

// The length of the common prefix of a and b, given that it is at least
// from and counting at most to limit. Compares eight bytes at a time and may
// read up to seven bytes beyond the limit.
static inline int common_length(const unsigned char* a, const unsigned char* b, int from,
                                int limit) {
  for (int len = from; len < limit; len += 8) {
    uint64_t x, y;
    memcpy(&x, a + len, 8);
    memcpy(&y, b + len, 8);
    if (x != y) {
      len += __builtin_ctzll(x ^ y) >> 3;
      return len < limit ? len : limit;
    }
  }
  return limit;
}

// The walks below mostly stop at once or one step on, which the data does
// not let the branch predictor foresee: those two cases are taken without a
// branch, longer walks in a loop.

// Climbs from r, a child of q, while q's strings share match_len bytes.
static inline void climb(short& r, short& q) {
  const short up = nodes[q].tree_parent;
  const bool once = nodes[q].node_level >= match_len;
  if (once && nodes[up].node_level >= match_len) {
    while (nodes[q].node_level >= match_len) {
      r = q;
      q = nodes[q].tree_parent;
    }
    return;
  }
  r = once ? q : r;
  q = once ? up : q;
}

// cur_pos with the update mark for an internal node; a root's node_pos stays 0.
static inline short marked_pos(short t) {
  return t < DICSIZ ? static_cast<short>(cur_pos | MARK) : short{0};
}

// Gives cur_pos to the marked nodes from q upward and, marked, to the first
// unmarked one. Row 0 takes the parent's store when q alone changes.
static inline void mark_upward(short q) {
  const short up = nodes[q].tree_parent;
  const bool marked = nodes[q].node_pos < 0;
  const bool up_marked = nodes[up].node_pos < 0;
  if (marked && up_marked) {
    short t = q;
    while (nodes[t].node_pos < 0) {
      nodes[t].node_pos = cur_pos;
      t = nodes[t].tree_parent;
    }
    nodes[t].node_pos = marked_pos(t);
  } else {
    const short q_pos = marked_pos(q);
    const short up_pos = marked_pos(up);
    nodes[q].node_pos = marked ? cur_pos : q_pos;
    nodes[marked ? up : 0].node_pos = up_pos;
  }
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
    climb(r, q);
    mark_upward(q);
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
    // A leaf is compared up to MAXMATCH, an internal node up to its level
    // against its recorded position; selected without a branch.
    const bool leaf = r >= DICSIZ;
    const int j = leaf ? MAXMATCH : nodes[r].node_level;
    match_pos = leaf ? r : static_cast<short>(nodes[r].node_pos & 0x7FFF);
    if (match_pos >= cur_pos) match_pos = static_cast<short>(match_pos - DICSIZ);
    // The next insertion will climb from the parent of the leaf after the
    // match: start loading its row now.
    __builtin_prefetch(&nodes[nodes[(match_pos + 1) | DICSIZ].tree_parent]);
    const int len = common_length(cur, window_buf + match_pos, match_len, j);
    if (len < j) {
      match_len = len;
      split(r);
      return;
    }
    match_len = j;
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
  nodes[r].tree_parent = 0;
  nodes[r].link_next = cur_pos;
}

// Removes the leaf cur_pos, whose string has just left the window. A node
// left with one child is merged away, its position passed upward; that
// child is the node's child_xor.
static void remove_node() {
  TreeNode& leaf = nodes[cur_pos];
  if (leaf.tree_parent == 0) return;
  unlink(cur_pos);
  const short r = leaf.tree_parent;
  leaf.tree_parent = 0;
  TreeNode& node = nodes[r];
  node.child_xor ^= cur_pos;
  if (r >= DICSIZ || --node.child_count > 1) return;

  const int t = window_place(node.node_pos & 0x7FFF);
  int s = t;
  short q = node.tree_parent;
  int u;
  while ((u = nodes[q].node_pos) < 0) {
    u = window_place(u & 0x7FFF);
    if (u > s) s = u;
    nodes[q].node_pos = static_cast<short>(s | DICSIZ);
    q = nodes[q].tree_parent;
  }
  // The first unmarked node gets the mark; a root's node_pos stays 0.
  u = window_place(nodes[q].node_pos);
  if (u > s) s = u;
  nodes[q].node_pos = q < DICSIZ ? static_cast<short>(s | DICSIZ | MARK) : short{0};

  const short child = node.child_xor;
  unlink(child);
  take_place(child, r);
  node.tree_parent = 0;
  node.link_next = free_node;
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
  {
    // What the next removals read: the parent row of the leaf two
    // positions on, and the grandparent row of the next, where a merge goes.
    const int next = ((cur_pos + 1) & (DICSIZ - 1)) | DICSIZ;
    const int after = ((cur_pos + 2) & (DICSIZ - 1)) | DICSIZ;
    __builtin_prefetch(&nodes[nodes[after].tree_parent]);
    __builtin_prefetch(&nodes[nodes[nodes[next].tree_parent].tree_parent]);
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
  memset(window_buf, 0, WINDOW_SIZE + 8);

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
      output(static_cast<unsigned int>(last_len + LENGTH_SYMBOL_OFFSET),
             static_cast<unsigned int>(cur_pos - last_pos - 2) & (DICSIZ - 1));
      while (--last_len > 0) next_match();
      if (match_len > lookahead) match_len = lookahead;
    }
  }
  huf_encode_end();
}
