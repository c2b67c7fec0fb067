// The compressor: the items it finds, the stream it writes, the progress
// dots, and its stop when the stream would outgrow the input.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ar/tests/encoder_streams.h"

namespace {

struct Compressed {
  std::vector<unsigned char> stream;
  std::vector<Item> items;  // of the last block
  std::string err;
  uint32_t origsize;
  uint8_t unpackable;
};

Compressed compress(const std::vector<unsigned char>& input) {
  make_crctable();
  infile = tmpfile();
  if (!input.empty()) fwrite(input.data(), 1, input.size(), infile);
  rewind(infile);
  Compressed c;
  {
    OutputStream out(0);
    crc = 0;
    testing::internal::CaptureStderr();
    encode();
    c.err = testing::internal::GetCapturedStderr();
    c.stream = out.bytes();
    EXPECT_EQ(compsize, c.stream.size());
    c.origsize = origsize;
    c.unpackable = unpackable;
  }
  fclose(infile);
  infile = nullptr;
  c.items = queued_items();
  return c;
}

std::vector<unsigned char> bytes_of(const std::string& s) {
  return std::vector<unsigned char>(s.begin(), s.end());
}

std::vector<unsigned char> random_bytes(size_t n, unsigned int seed) {
  std::mt19937 gen(seed);
  std::vector<unsigned char> v(n);
  for (auto& b : v) b = static_cast<unsigned char>(gen());
  return v;
}

TEST(Encode, RunOfOneByteGivesThirteenBytes) {
  const Compressed c = compress(std::vector<unsigned char>(1000, 0x61));
  EXPECT_EQ(c.items, (std::vector<Item>{literal(0x61), match(256, 1), match(256, 1), match(256, 1),
                                        match(231, 1)}));
  EXPECT_EQ(c.stream, (std::vector<unsigned char>{0x00, 0x05, 0x28, 0x04, 0x4B, 0xFC, 0x26, 0xEB,
                                                  0x76, 0x02, 0x40, 0x10, 0xC0}));
  EXPECT_EQ(c.origsize, 1000u);
  EXPECT_EQ(c.unpackable, 0);
  EXPECT_EQ(c.err, ".");
}

TEST(Encode, LazyMatchTakesTheEarlierOfEqualMatches) {
  const Compressed c = compress(bytes_of("abcabcabcx"));
  EXPECT_EQ(c.items, (std::vector<Item>{literal('a'), literal('b'), literal('c'), match(6, 3),
                                        literal('x')}));
  EXPECT_EQ(c.items[3], (Item{259, 2}));
  EXPECT_EQ(c.unpackable, 1);
}

TEST(Encode, EmptyInputWritesNothing) {
  const Compressed c = compress({});
  EXPECT_TRUE(c.items.empty());
  EXPECT_TRUE(c.stream.empty());
  EXPECT_EQ(c.unpackable, 1);
  EXPECT_EQ(c.err, ".");
}

TEST(Encode, OneByteInputWritesOneByteThenStops) {
  const Compressed c = compress({'q'});
  EXPECT_EQ(c.items, std::vector<Item>{literal('q')});
  EXPECT_EQ(c.stream.size(), 1u);
  EXPECT_EQ(c.unpackable, 1);
}

TEST(Encode, IncompressibleInputStopsAtItsOwnLength) {
  const Compressed c = compress(random_bytes(3000, 1));
  EXPECT_EQ(c.stream.size(), 3000u);
  EXPECT_EQ(c.unpackable, 1);
}

TEST(Encode, RepeatedBlockIsFoundAcrossWindowSlides) {
  const std::vector<unsigned char> block = random_bytes(5000, 2);
  std::vector<unsigned char> input;
  for (int i = 0; i < 4; i++) input.insert(input.end(), block.begin(), block.end());
  const Compressed c = compress(input);
  ASSERT_EQ(c.unpackable, 0);

  size_t pos = 0, i = 0;
  while (i < c.items.size() && pos < 5000) {
    pos += c.items[i].c < FIRST_MATCH_SYMBOL ? 1 : c.items[i].c - LENGTH_SYMBOL_OFFSET;
    i++;
  }
  ASSERT_EQ(pos, 5000u);
  std::vector<Item> expected(58, match(256, 5000));
  expected.push_back(match(152, 5000));
  EXPECT_EQ(std::vector<Item>(c.items.begin() + static_cast<long>(i), c.items.end()), expected);
  EXPECT_EQ(c.err, "...");
}

// One dot at the start and one per slide of the window (every 8192 positions).
class Dots : public testing::TestWithParam<std::pair<size_t, int>> {};

TEST_P(Dots, OnePlusOnePerWindowSlide) {
  std::vector<unsigned char> input(GetParam().first);
  for (size_t i = 0; i < input.size(); i++)
    input[i] = static_cast<unsigned char>("compressible text, "[i % 19] + (i / 1000) % 3);
  const Compressed c = compress(input);
  EXPECT_EQ(c.unpackable, 0);
  EXPECT_EQ(c.err, std::string(static_cast<size_t>(GetParam().second), '.'));
}

INSTANTIATE_TEST_SUITE_P(Encode, Dots,
                         testing::Values(std::make_pair(size_t{8191}, 1),
                                         std::make_pair(size_t{8192}, 2),
                                         std::make_pair(size_t{10000}, 2),
                                         std::make_pair(size_t{20000}, 3)),
                         [](const testing::TestParamInfo<std::pair<size_t, int>>& info) {
                           return std::to_string(info.param.first) + "Bytes";
                         });

// Near the end of the input the tree compares bytes behind it. Here the last
// "abc" continues with such a byte: a 'd' left there by an earlier input
// would lead to the match at distance 8 instead of 4. The window is cleared
// for every input, so the result does not depend on what came before.
TEST(Encode, OutputDependsOnTheInputAlone) {
  const std::vector<unsigned char> input = bytes_of("abcdabceabc");
  const std::vector<Item> expected{literal('a'), literal('b'), literal('c'), literal('d'),
                                   match(3, 4),  literal('e'), match(3, 4)};
  const Compressed first = compress(input);
  EXPECT_EQ(first.items, expected);
  compress(std::vector<unsigned char>(20000, 'd'));
  const Compressed again = compress(input);
  EXPECT_EQ(again.items, expected);
  EXPECT_EQ(again.stream, first.stream);
}

}  // namespace
