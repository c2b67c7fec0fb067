// MAKETREE: builds a length-limited canonical Huffman code from symbol counts.
#include "ar/arlib.h"

static short heap[NC + 1];  // min-heap of symbols and nodes, entries 1..heap_size
static int heap_size;
static uint16_t depth_count[MAX_CODE_LEN + 1];  // leaves per code length 0..16
static int cur_depth;                           // depth of the tree walk in count_depths

// The current make_tree call.
static int tree_n;
static unsigned short* tree_freq;
static unsigned char* tree_len;
static unsigned short* leaf_cursor;  // leaf order, kept in the caller's code array

// Lets heap[i] sink below lighter children; equal weights do not sink and
// the left child is taken on a tie.
static void sift_down(int i) {
  const short e = heap[i];
  const unsigned short w = tree_freq[e];
  while (2 * i <= heap_size) {
    int j = 2 * i;
    if (j < heap_size && tree_freq[heap[j]] > tree_freq[heap[j + 1]]) j++;
    if (w <= tree_freq[heap[j]]) break;
    heap[i] = heap[j];
    i = j;
  }
  heap[i] = e;
}

static void count_depths(int node) {
  if (node < tree_n) {
    depth_count[cur_depth < MAX_CODE_LEN ? cur_depth : MAX_CODE_LEN]++;
  } else {
    cur_depth++;
    count_depths(left[node]);
    count_depths(right[node]);
    cur_depth--;
  }
}

// Counts the leaves per depth, folds anything deeper than 16 into lengths of
// at most 16 bits, and hands the lengths out along the leaf order: the least
// frequent symbols get the longest codes.
static void limit_lengths(int root) {
  for (int i = 0; i <= MAX_CODE_LEN; i++) depth_count[i] = 0;
  count_depths(root);

  uint32_t total = 0;
  for (int i = 1; i <= MAX_CODE_LEN; i++)
    total += static_cast<uint32_t>(depth_count[i]) << (MAX_CODE_LEN - i);
  while (total != (1u << MAX_CODE_LEN)) {
    fputs("17", stderr);
    depth_count[MAX_CODE_LEN]--;
    for (int i = MAX_CODE_LEN - 1; i >= 1; i--) {
      if (depth_count[i] != 0) {
        depth_count[i]--;
        depth_count[i + 1] += 2;
        break;
      }
    }
    total--;
  }

  for (int i = MAX_CODE_LEN; i >= 1; i--)
    for (int k = depth_count[i]; k > 0; k--)
      tree_len[*leaf_cursor++] = static_cast<unsigned char>(i);
}

// Canonical codes: shorter codes first, equal lengths in symbol order.
static void assign_codes(int n, unsigned char* len, unsigned short* code) {
  uint16_t start[MAX_CODE_LEN + 2];
  start[1] = 0;
  for (int i = 1; i <= MAX_CODE_LEN; i++)
    start[i + 1] = static_cast<uint16_t>((start[i] + depth_count[i]) << 1);
  for (int i = 0; i < n; i++)
    if (len[i] > 0) code[i] = start[len[i]]++;
}

int make_tree(int n, unsigned short* freq, unsigned char* len, unsigned short* code) {
  tree_n = n;
  tree_freq = freq;
  tree_len = len;
  heap_size = 0;
  heap[1] = 0;
  for (int i = 0; i < n; i++) {
    len[i] = 0;
    if (freq[i] != 0) heap[++heap_size] = static_cast<short>(i);
  }
  if (heap_size < 2) {
    code[heap[1]] = 0;
    return heap[1];
  }
  for (int i = heap_size / 2; i >= 1; i--) sift_down(i);

  leaf_cursor = code;
  int next = n;
  int k;
  do {
    const int i = heap[1];
    if (i < n) *leaf_cursor++ = static_cast<unsigned short>(i);
    heap[1] = heap[heap_size--];
    sift_down(1);
    const int j = heap[1];
    if (j < n) *leaf_cursor++ = static_cast<unsigned short>(j);
    k = next++;
    freq[k] = static_cast<unsigned short>(freq[i] + freq[j]);
    heap[1] = static_cast<short>(k);
    sift_down(1);
    left[k] = static_cast<uint16_t>(i);
    right[k] = static_cast<uint16_t>(j);
  } while (heap_size > 1);

  leaf_cursor = code;
  limit_lengths(k);
  assign_codes(n, len, code);
  return k;
}
