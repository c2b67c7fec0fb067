// The block encoder: block limits, block header forms, code-length writing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ar/tests/encoder_streams.h"

namespace {

// A code-length code in which symbol s is the 5-bit value s, so that the
// written symbols can be read off the bits.
void set_plain_aux_code() {
  for (int s = 0; s < NT; s++) {
    aux_len[s] = 5;
    aux_code[s] = static_cast<uint16_t>(s);
  }
}

std::string five_bits(int s) {
  std::string b;
  for (int i = 4; i >= 0; i--) b += ((s >> i) & 1) ? '1' : '0';
  return b;
}

TEST(BlockEncoder, AllLiteralBlockHolds14544Items) {
  OutputStream out;
  huf_encode_start();
  ASSERT_EQ(block_buf_size, 16384u);
  for (int i = 0; i < 14544; i++) output(static_cast<unsigned int>(i % 251), 0);
  EXPECT_EQ(compsize, 0u);
  EXPECT_EQ(block_fill, 1818u * 9);
  output('x', 0);
  EXPECT_GT(compsize, 0u);
  EXPECT_EQ(block_fill, 2u);
  EXPECT_EQ(char_freq['x'], 1);
}

TEST(BlockEncoder, AllMatchBlockHolds5240Items) {
  OutputStream out;
  huf_encode_start();
  for (int i = 0; i < 5240; i++)
    output(static_cast<unsigned int>(FIRST_MATCH_SYMBOL + i % 254),
           static_cast<unsigned int>(i * 37 % DICSIZ));
  EXPECT_EQ(compsize, 0u);
  EXPECT_EQ(block_fill, 655u * 25);
  output(300, 5);
  EXPECT_GT(compsize, 0u);
  EXPECT_EQ(block_fill, 4u);
  EXPECT_EQ(queued_items(), (std::vector<Item>{{300, 5}}));
}

// One distinct symbol and no match: the single-symbol forms, no item bits.
const char* const kSingleSymbolBlock =
    "0000000000001010"     // 10 items
    "00000 00000"          // code-length code: the single symbol 0
    "000000000 001000001"  // literal/length code: the single symbol 65
    "0000 0000";           // position code: the single symbol 0

TEST(BlockEncoder, SingleSymbolBlockCostsNoBitsPerItem) {
  OutputStream out;
  huf_encode_start();
  for (int i = 0; i < 10; i++) output('A', 0);
  huf_encode_end();
  EXPECT_EQ(unpackable, 0);
  EXPECT_EQ(out.bytes(), bits_to_bytes(kSingleSymbolBlock));
}

// The block above is 52 bits: six whole bytes and four pending ones. The
// padding byte is the seventh, and the bit writer's rule decides it too.
TEST(BlockEncoder, PaddingByteIsSubjectToTheLengthLimit) {
  {
    OutputStream out(6);
    huf_encode_start();
    for (int i = 0; i < 10; i++) output('A', 0);
    huf_encode_end();
    EXPECT_EQ(compsize, 6u);
    EXPECT_EQ(unpackable, 1);
  }
  {
    OutputStream out(7);
    huf_encode_start();
    for (int i = 0; i < 10; i++) output('A', 0);
    huf_encode_end();
    EXPECT_EQ(compsize, 7u);
    EXPECT_EQ(unpackable, 0);
  }
}

// Zero runs of the literal/length lengths between two lengths 1 (symbol 3):
// counted and written as the same code-length symbols.
struct ZeroRun {
  int zeros;
  std::string symbols;      // bits after the 9-bit count, with the 5-bit code
  std::vector<int> counts;  // aux_freq[0..3]
};

class ZeroRuns : public testing::TestWithParam<ZeroRun> {};

TEST_P(ZeroRuns, AreCountedAndWrittenAlike) {
  const ZeroRun& run = GetParam();
  memset(char_len, 0, sizeof char_len);
  char_len[0] = 1;
  char_len[run.zeros + 1] = 1;

  count_aux_freqs();
  EXPECT_EQ(std::vector<int>(aux_freq, aux_freq + 4), run.counts);

  OutputStream out;
  init_putbits();
  set_plain_aux_code();
  write_char_lengths();
  putbits(7, 0);
  std::string count;
  for (int i = 8; i >= 0; i--) count += (((run.zeros + 2) >> i) & 1) ? '1' : '0';
  EXPECT_EQ(out.bytes(), bits_to_bytes(count + five_bits(3) + run.symbols + five_bits(3)));
}

INSTANTIATE_TEST_SUITE_P(
    BlockEncoder, ZeroRuns,
    testing::Values(ZeroRun{1, five_bits(0), {1, 0, 0, 2}},
                    ZeroRun{2, five_bits(0) + five_bits(0), {2, 0, 0, 2}},
                    ZeroRun{3, five_bits(1) + "0000", {0, 1, 0, 2}},
                    ZeroRun{18, five_bits(1) + "1111", {0, 1, 0, 2}},
                    ZeroRun{19, five_bits(0) + five_bits(1) + "1111", {1, 1, 0, 2}},
                    ZeroRun{20, five_bits(2) + "000000000", {0, 0, 1, 2}},
                    ZeroRun{300, five_bits(2) + "100011000", {0, 0, 1, 2}}),
    [](const testing::TestParamInfo<ZeroRun>& info) {
      return std::to_string(info.param.zeros) + "Zeros";
    });

// The stream that write_aux_lengths makes of the given lengths.
std::vector<unsigned char> aux_lengths_stream(const std::vector<unsigned char>& lengths, int n,
                                              int count_bits, int special) {
  OutputStream out;
  init_putbits();
  memset(aux_len, 0, sizeof aux_len);
  std::copy(lengths.begin(), lengths.end(), aux_len);
  write_aux_lengths(n, count_bits, special);
  putbits(7, 0);
  return out.bytes();
}

TEST(BlockEncoder, CodeLengthsAboveSixUseOneBitsAndAZero) {
  EXPECT_EQ(aux_lengths_stream({7, 6, 0, 0, 16}, NT, NT_COUNT_BITS, NT_ZERO_RUN_AT),
            bits_to_bytes("00101"             // 5 lengths
                          "1110"              // 7
                          "110"               // 6
                          "000"               // 0
                          "01"                // then one zero length
                          "1111111111110"));  // 16
}

TEST(BlockEncoder, PositionCodeHasNoZeroRunField) {
  EXPECT_EQ(aux_lengths_stream({1, 2, 0, 0, 2}, NP, NP_COUNT_BITS, NO_ZERO_RUN),
            bits_to_bytes("0101 001 010 000 000 010"));
}

// A position value is its bit length as a symbol, then the bits below its
// leading 1.
TEST(BlockEncoder, PositionsAreSymbolAndLowBits) {
  OutputStream out;
  init_putbits();
  set_plain_aux_code();
  put_position(0);
  put_position(1);
  put_position(5);
  put_position(8191);
  putbits(7, 0);
  EXPECT_EQ(out.bytes(), bits_to_bytes(five_bits(0) + five_bits(1) + five_bits(3) + "01" +
                                       five_bits(13) + "111111111111"));
}

}  // namespace
