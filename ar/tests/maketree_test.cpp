// Huffman code construction: lengths, canonical codes, the 16-bit limit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ar/arlib.h"

namespace {

// Holds what one make_tree call leaves behind, including the text it printed to stderr, so that a
// test can check all of it together.
struct Code {
  int root;
  std::vector<unsigned char> len;
  std::vector<unsigned short> code;
  std::string err;
};

Code build(const std::vector<unsigned short>& counts) {
  const int n = static_cast<int>(counts.size());
  std::vector<unsigned short> freq(counts);
  // A tree over n leaves needs up to n - 1 inner nodes, whose counts go behind those of the
  // symbols, hence 2n - 1 entries.
  freq.resize(2 * n - 1);
  // The 0xEE fill makes an entry that make_tree did not write differ from the zero length expected
  // for an unused symbol.
  Code c{0, std::vector<unsigned char>(n, 0xEE), std::vector<unsigned short>(n, 0xEEEE), {}};
  testing::internal::CaptureStderr();
  c.root = make_tree(n, freq.data(), c.len.data(), c.code.data());
  c.err = testing::internal::GetCapturedStderr();
  return c;
}

TEST(MakeTree, SmallCodeHasExpectedLengthsCodesAndRoot) {
  const Code c = build({5, 0, 1, 1, 2});
  // The counts 1 and 1 join as node 5 (2), that and the 2 as node 6 (4), that and the 5 as node 7
  // (9), the root.
  EXPECT_EQ(c.root, 7);
  EXPECT_EQ(c.len, (std::vector<unsigned char>{1, 0, 3, 3, 2}));
  EXPECT_EQ(c.code[0], 0b0);
  EXPECT_EQ(c.code[2], 0b110);
  EXPECT_EQ(c.code[3], 0b111);
  EXPECT_EQ(c.code[4], 0b10);
  EXPECT_EQ(c.err, "");
}

TEST(MakeTree, FibonacciCountsAreLimitedToSixteenBits) {
  std::vector<unsigned short> counts{1, 1};
  while (counts.size() < 18)
    counts.push_back(
        static_cast<unsigned short>(counts[counts.size() - 1] + counts[counts.size() - 2]));
  ASSERT_EQ(counts.back(), 2584);

  const Code c = build(counts);
  // Each Fibonacci count outweighs the sum of the rarer ones before its neighbour, so the
  // unlimited tree is a chain 17 deep for 18 symbols.
  EXPECT_EQ(c.err, "17");
  // Unlimited, the first four lengths would be 17, 17, 16 and 15. Four codes of 16 bits fill the
  // space of one of 14 bits, so the code stays complete.
  EXPECT_EQ(c.len, (std::vector<unsigned char>{16, 16, 16, 16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4,
                                               3, 2, 1}));
  EXPECT_GE(c.root, 18);
}

TEST(MakeTree, FewerThanTwoSymbolsGiveNoTree) {
  const Code none = build({0, 0, 0, 0});
  EXPECT_EQ(none.root, 0);
  EXPECT_EQ(none.len, std::vector<unsigned char>(4, 0));
  EXPECT_EQ(none.code[0], 0);

  const Code one = build({0, 0, 0, 9, 0});
  // A lone symbol is its own root: no inner node is made, and its length and code are 0.
  EXPECT_EQ(one.root, 3);
  EXPECT_EQ(one.len, std::vector<unsigned char>(5, 0));
  EXPECT_EQ(one.code[3], 0);
}

// Random counts over the literal/length alphabet, or (every other round) a
// Fibonacci chain on scattered symbols that forces codes deeper than 16 bits:
// the result must be a complete canonical code of at most 16 bits either way.
TEST(MakeTree, SkewedCountsGiveCompleteCanonicalCode) {
  std::mt19937 gen(7);
  for (int round = 0; round < 20; round++) {
    const bool deep = round % 2 == 0;
    std::vector<unsigned short> counts(NC);
    for (auto& f : counts)
      f = !deep && gen() % 2 == 0 ? static_cast<unsigned short>(1 + gen() % 24) : 0;
    if (deep) {
      unsigned short a = 1, b = 1;
      const unsigned int start = gen() % NC;
      // The 19 counts would give a chain 18 deep. The step of 27 moves at most 486 places, less
      // than the alphabet, so no symbol is hit twice.
      for (unsigned int k = 0; k < 19; k++) {
        counts[(start + 27 * k) % NC] = a;
        const unsigned short t = static_cast<unsigned short>(a + b);
        a = b;
        b = t;
      }
    }
    const Code c = build(counts);
    uint32_t kraft = 0;
    for (int i = 0; i < NC; i++) {
      ASSERT_EQ(c.len[i] != 0, counts[i] != 0) << "symbol " << i;
      ASSERT_LE(c.len[i], MAX_CODE_LEN);
      // A code of l bits covers 2^(16 - l) of the 65536 values of 16 bits. Lengths 1, 2, 3, 3 give
      // 32768 + 16384 + 8192 + 8192 = 65536, a code without gaps or overlap.
      if (c.len[i] != 0) kraft += 1u << (MAX_CODE_LEN - c.len[i]);
    }
    EXPECT_EQ(kraft, 1u << MAX_CODE_LEN);
    if (deep) {
      EXPECT_NE(c.err, "");
    }
    // Canonical: within the left-aligned 16-bit code space, symbols come
    // in order of (length, symbol) without gaps.
    uint32_t next = 0;
    for (int l = 1; l <= MAX_CODE_LEN; l++) {
      for (int i = 0; i < NC; i++) {
        if (c.len[i] != l) continue;
        EXPECT_EQ(static_cast<uint32_t>(c.code[i]) << (MAX_CODE_LEN - l), next) << "symbol " << i;
        next += 1u << (MAX_CODE_LEN - l);
      }
    }
  }
}

}  // namespace
