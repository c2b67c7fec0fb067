// The bit writer: bit order, pending bits, and the refusal of bytes beyond
// the input length.
#include <gtest/gtest.h>

#include "ar/tests/encoder_streams.h"

namespace {

TEST(PutBits, SixteenBitsWithThreePendingEmitTwoBytesAndKeepThree) {
  OutputStream out;
  init_putbits();
  putbits(5, 0b10101);
  putbits(16, 0xABCD);
  EXPECT_EQ(compsize, 2u);
  EXPECT_EQ(byte_bits, 3);
  putbits(7, 0);
  EXPECT_EQ(out.bytes(), bits_to_bytes("10101 1010101111001101 000"));
}

TEST(PutBits, ZeroBitsChangeNothing) {
  OutputStream out;
  init_putbits();
  putbits(3, 0b101);
  const unsigned int buf = byte_buf;
  putbits(0, 0);
  EXPECT_EQ(byte_bits, 5);
  EXPECT_EQ(byte_buf, buf);
  EXPECT_EQ(compsize, 0u);
}

TEST(PutBits, PaddingWritesNothingWhenNoBitIsPending) {
  OutputStream out;
  init_putbits();
  putbits(8, 0x5A);
  putbits(7, 0);
  EXPECT_EQ(out.bytes(), std::vector<unsigned char>{0x5A});
}

// A byte is written only while compsize < origsize; the first refused byte
// sets unpackable, and every later one is dropped as well.
TEST(PutBits, BytesBeyondTheInputLengthAreRefused) {
  OutputStream out(2);
  init_putbits();
  putbits(16, 0x1234);
  EXPECT_EQ(unpackable, 0);
  putbits(1, 1);
  putbits(7, 0);
  EXPECT_EQ(unpackable, 1);
  putbits(16, 0xFFFF);
  EXPECT_EQ(compsize, 2u);
  EXPECT_EQ(out.bytes(), (std::vector<unsigned char>{0x12, 0x34}));
}

}  // namespace
