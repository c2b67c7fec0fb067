// Test helpers: a tiny writer of lh5 bit streams, so that tests can build
// the exact blocks they need.
#ifndef AR_TESTS_STREAM_WRITER_H
#define AR_TESTS_STREAM_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

// Bits most significant first; finish() pads the last byte with zeros.
class BitWriter {
 public:
  void put(int n, uint32_t value);
  // A code length as the aux headers write it: 3 bits, 7 and up extended by 1 bits.
  void put_aux_length(unsigned int len);
  std::string finish();

 private:
  std::string bytes_;
  uint32_t acc_ = 0;
  int bits_ = 0;
};

// Canonical codes of the given lengths (0 = unused), first bit highest.
std::vector<uint16_t> canonical_codes(const std::vector<uint8_t>& lengths);

// Writes blocks with explicit literal/length and position code lengths; the
// code-length code is a fixed complete one (lengths 4 and 5).
class BlockWriter {
 public:
  BlockWriter(std::vector<uint8_t> char_len, std::vector<uint8_t> pos_len);
  void header(BitWriter& w, unsigned int symbols) const;
  void literal(BitWriter& w, unsigned int c) const;
  void match(BitWriter& w, unsigned int length, unsigned int distance) const;

 private:
  std::vector<uint8_t> char_len_, pos_len_, aux_len_;
  std::vector<uint16_t> char_code_, pos_code_, aux_code_;
};

// Complete codes over the whole alphabets: literal/length 508 x 9 bits and
// 2 x 8 bits; positions 2 x 3 bits and 12 x 4 bits.
std::vector<uint8_t> flat_char_lengths();
std::vector<uint8_t> flat_pos_lengths();

#endif
