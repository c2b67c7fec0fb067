/*
 * Builds lh5 blocks bit by bit from code lengths that a test chooses. The BlockWriter constructor
 * derives canonical codes from the lengths; header then writes the block size and the code tables,
 * and literal and match append symbols with those codes. All of them write to the caller's
 * BitWriter, which carries unfinished bytes from call to call, so finish comes after the last
 * block. Nothing here checks that the number of symbols written equals the count given to header.
 */
#include "ar/tests/stream_writer.h"

#include <stdexcept>

#include "ar/arlib.h"

void BitWriter::put(int n, uint32_t value) {
  for (int i = n - 1; i >= 0; i--) {
    acc_ = (acc_ << 1) | ((value >> i) & 1);
    if (++bits_ == 8) {
      bytes_ += static_cast<char>(acc_);
      acc_ = 0;
      bits_ = 0;
    }
  }
}

// Lengths up to 6 fit in the 3 bits. From 7 on, ones count the excess and a zero ends them: 7 is
// 111 0, 9 is 111 11 0.
void BitWriter::put_aux_length(unsigned int len) {
  if (len < 7) {
    put(3, len);
    return;
  }
  put(3, 7);
  for (unsigned int i = 7; i < len; i++) put(1, 1);
  put(1, 0);
}

std::string BitWriter::finish() {
  while (bits_ != 0) put(1, 0);
  return bytes_;
}

std::vector<uint16_t> canonical_codes(const std::vector<uint8_t>& lengths) {
  std::vector<uint16_t> codes(lengths.size());
  // Codes count up within a length and double at the next one. Lengths 1, 0, 3, 3, 2 give 0, none,
  // 110, 111 and 10.
  uint32_t code = 0;
  for (int len = 1; len <= MAX_CODE_LEN; len++) {
    for (size_t s = 0; s < lengths.size(); s++)
      if (lengths[s] == len) codes[s] = static_cast<uint16_t>(code++);
    code <<= 1;
  }
  return codes;
}

BlockWriter::BlockWriter(std::vector<uint8_t> char_len, std::vector<uint8_t> pos_len)
    : char_len_(std::move(char_len)), pos_len_(std::move(pos_len)) {
  // Tests the members, because the parameters have already been moved from.
  if (char_len_.size() != NC || pos_len_.size() != NP)
    throw std::invalid_argument("alphabet sizes");
  aux_len_.assign(NT, 4);
  // Thirteen codes of 4 bits and six of 5 bits fill the code space: 13/16 + 6/32 = 1.
  for (int i = 13; i < NT; i++) aux_len_[i] = 5;
  char_code_ = canonical_codes(char_len_);
  pos_code_ = canonical_codes(pos_len_);
  aux_code_ = canonical_codes(aux_len_);
}

// Counts up to the last used symbol; zero runs become the run symbols.
static size_t used_count(const std::vector<uint8_t>& len) {
  size_t n = len.size();
  while (n > 0 && len[n - 1] == 0) n--;
  return n;
}

void BlockWriter::header(BitWriter& w, unsigned int symbols) const {
  w.put(BLOCK_SIZE_BITS, symbols);
  w.put(NT_COUNT_BITS, NT);
  for (int i = 0; i < NT; i++) {
    w.put_aux_length(aux_len_[i]);
    // The format has a 2 bit count of skipped zero lengths at this place; 0 says that none is
    // skipped.
    if (i + 1 == NT_ZERO_RUN_AT) w.put(2, 0);
  }
  const size_t n = used_count(char_len_);
  w.put(NC_COUNT_BITS, static_cast<uint32_t>(n));
  auto put_t = [&](unsigned int t) { w.put(aux_len_[t], aux_code_[t]); };
  for (size_t i = 0; i < n;) {
    if (char_len_[i] != 0) {
      // Symbols 0 to 2 stand for zero runs, so a real length is written as length + 2.
      put_t(char_len_[i++] + 2u);
      continue;
    }
    size_t run = 0;
    while (i + run < n && char_len_[i + run] == 0) run++;
    i += run;
    while (run > 0) {
      // Symbol 2 covers runs of 20 to 531 in 9 bits, symbol 1 runs of 3 to 18 in 4 bits, symbol 0
      // a single zero. A run of 19 fits neither range and becomes 18 + 1.
      if (run >= 20) {
        const size_t k = run < 531 ? run : 531;
        put_t(2);
        w.put(9, static_cast<uint32_t>(k - 20));
        run -= k;
      } else if (run >= 3) {
        const size_t k = run < 18 ? run : 18;
        put_t(1);
        w.put(4, static_cast<uint32_t>(k - 3));
        run -= k;
      } else {
        put_t(0);
        run--;
      }
    }
  }
  const size_t np = used_count(pos_len_);
  w.put(NP_COUNT_BITS, static_cast<uint32_t>(np));
  for (size_t i = 0; i < np; i++) w.put_aux_length(pos_len_[i]);
}

void BlockWriter::literal(BitWriter& w, unsigned int c) const {
  w.put(char_len_[c], char_code_[c]);
}

void BlockWriter::match(BitWriter& w, unsigned int length, unsigned int distance) const {
  const unsigned int c = length + LENGTH_SYMBOL_OFFSET;
  w.put(char_len_[c], char_code_[c]);
  // The position symbol j is the bit length of distance - 1, and the bits below its top one
  // follow. Distance 10 gives p = 9, j = 4 and the 3 bits 001; distances 1 and 2 need no extra
  // bits.
  const unsigned int p = distance - 1;
  unsigned int j = 0;
  while ((p >> j) != 0) j++;
  w.put(pos_len_[j], pos_code_[j]);
  if (j > 1) w.put(static_cast<int>(j) - 1, p - (1u << (j - 1)));
}

// The lengths fill the code space exactly: 508/512 + 2/256 = 1.
std::vector<uint8_t> flat_char_lengths() {
  std::vector<uint8_t> len(510, 9);
  len[0] = len[1] = 8;
  return len;
}

// Complete as well: 2/8 + 12/16 = 1.
std::vector<uint8_t> flat_pos_lengths() {
  std::vector<uint8_t> len(14, 4);
  len[0] = len[1] = 3;
  return len;
}
