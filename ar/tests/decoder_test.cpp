// The lh5 decoder on hand-built bit streams: tables, block headers, symbols,
// matches across chunks, the bit reader at the ends of the data, damage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ar/arlib.h"
#include "ar/tests/archive_builder.h"
#include "ar/tests/stream_writer.h"
#include "tests/support/scratch.h"

namespace {

using ::testing::ExitedWithCode;

class DecoderTest : public ::testing::Test {
 protected:
  void TearDown() override { close_data(); }

  // Opens bytes as the archive stream with compsize bytes of member data.
  void open_data(const std::string& bytes, uint32_t data_size) {
    close_data();
    WriteFile((dir / "data"), bytes);
    arcfile = opened = fopen((dir / "data").c_str(), "rb");
    compsize = data_size;
  }

  void close_data() {
    if (opened != nullptr) fclose(opened);
    arcfile = opened = nullptr;
  }

  // Decodes a member of size bytes from stream, chunk by chunk as
  // extraction does.
  std::string decode_member(const std::string& stream, uint32_t size) {
    open_data(stream, static_cast<uint32_t>(stream.size()));
    decode_start();
    return decode_chunks(size);
  }

  std::string decode_chunks(uint32_t size) {
    std::string out;
    while (size != 0) {
      const unsigned int n = size < CHUNK_SIZE ? size : CHUNK_SIZE;
      decode(n, chunk_buf);
      out.append(reinterpret_cast<char*>(chunk_buf), n);
      size -= n;
    }
    return out;
  }

  TempDir dir;
  FILE* opened = nullptr;
};

// What a stream of items unpacks to, the slow way.
struct Reference {
  std::string out;
  void literal(unsigned char c) { out += static_cast<char>(c); }
  void match(unsigned int length, unsigned int distance) {
    for (unsigned int i = 0; i < length; i++) out += out[out.size() - distance];
  }
};

// Writes items into one block and the reference alike.
struct Items {
  explicit Items(const BlockWriter& b) : block(b) {}
  const BlockWriter& block;
  BitWriter bits;
  Reference ref;
  void literal(unsigned char c) {
    block.literal(bits, c);
    ref.literal(c);
  }
  void match(unsigned int length, unsigned int distance) {
    block.match(bits, length, distance);
    ref.match(length, distance);
  }
};

// Equal strings, or where they first differ.
::testing::AssertionResult same_bytes(const std::string& got, const std::string& expected) {
  if (got == expected) return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < got.size() && i < expected.size() && got[i] == expected[i]) i++;
  return ::testing::AssertionFailure()
         << "sizes " << got.size() << " and " << expected.size() << ", first difference at " << i;
}

unsigned char pattern_byte(size_t i) { return static_cast<unsigned char>((i * 7 + i / 251) % 253); }

// ---- make_table ----------------------------------------------------------

TEST_F(DecoderTest, MakeTableFillsCanonicalCodes) {
  // A 2, B 1, C 3, D 3: B 0, A 10, C 110, D 111.
  unsigned char len[4] = {2, 1, 3, 3};
  unsigned short table[256];
  make_table(4, len, 8, table);
  for (int i = 0; i < 256; i++) {
    const int expected = i < 128 ? 1 : i < 192 ? 0 : i < 224 ? 2 : 3;
    ASSERT_EQ(table[i], expected) << i;
  }
}

TEST_F(DecoderTest, MakeTableBuildsTreesForCodesLongerThanTheTable) {
  unsigned char len[4] = {2, 1, 3, 3};
  unsigned short table[4];
  make_table(4, len, 2, table);
  EXPECT_EQ(table[0], 1);
  EXPECT_EQ(table[1], 1);
  EXPECT_EQ(table[2], 0);
  ASSERT_EQ(table[3], 4);  // the first node
  EXPECT_EQ(left[4], 2);
  EXPECT_EQ(right[4], 3);
}

TEST_F(DecoderTest, MakeTableRejectsIncompleteCodes) {
  struct Case {
    const char* what;
    std::vector<unsigned char> len;
  };
  const std::vector<Case> cases = {
      {"1 and 2", {1, 2}},
      {"single length 1", {1, 0, 0}},
      {"over-full", {1, 1, 1}},
      {"nothing used", {0, 0, 0, 0}},
      {"length above 16", {1, 17, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> len = c.len;
    unsigned short table[256];
    EXPECT_EXIT(make_table(static_cast<int>(len.size()), len.data(), 8, table), ExitedWithCode(8),
                ::testing::Eq("\nBad table\n"));
  }
}

// ---- the bit reader --------------------------------------------------------

TEST_F(DecoderTest, BitReaderTakesBytesOnlyAsNeeded) {
  open_data("\x12\x34\x56\x78\x9A\xBC", 5);
  init_getbits();
  EXPECT_EQ(bitbuf, 0x12345678u);
  EXPECT_EQ(ftell(arcfile), 4);
  EXPECT_EQ(compsize, 1u);
  EXPECT_EQ(getbits(0), 0u);
  EXPECT_EQ(getbits(4), 0x1u);
  EXPECT_EQ(bitbuf, 0x23456789u);
  EXPECT_EQ(ftell(arcfile), 5);
  EXPECT_EQ(compsize, 0u);
  // The member's data is used up: zero bits follow, nothing more is read.
  EXPECT_EQ(getbits(8), 0x23u);
  EXPECT_EQ(bitbuf, 0x456789A0u);
  EXPECT_EQ(getbits(16), 0x4567u);
  EXPECT_EQ(getbits(16), 0x89A0u);
  EXPECT_EQ(bitbuf, 0u);
  EXPECT_EQ(ftell(arcfile), 5);
  // 44 bits consumed of the 40 that the data holds: one zero byte more
  // than the look-ahead of a stream that stays inside its data.
  EXPECT_EQ(zero_bytes, LOOKAHEAD_BYTES + 1);
}

TEST_F(DecoderTest, BitReaderReadsOnesPastTheEndOfTheFile) {
  open_data("\xAB", 4);
  init_getbits();
  EXPECT_EQ(bitbuf, 0xABFFFFFFu);
  EXPECT_EQ(compsize, 0u);
  EXPECT_EQ(getbits(16), 0xABFFu);
  EXPECT_EQ(bitbuf, 0xFFFF0000u);
  fillbuf(32);
  EXPECT_EQ(bitbuf, 0u);
}

TEST_F(DecoderTest, AuxLengthsWithExtensionBitsAndZeroRun) {
  BitWriter w;
  // Position code of 12 lengths: 11 (three 1 bits, four 1 bits, a 0 bit), 11, then 1..10.
  w.put(NP_COUNT_BITS, 12);
  w.put(3, 7);
  w.put(4, 0xF);
  w.put(1, 0);
  w.put_aux_length(11);
  for (unsigned int l = 1; l <= 10; l++) w.put_aux_length(l);
  // Code-length code of 5 lengths: 1, 2, 2, then a run of two zeros.
  w.put(NT_COUNT_BITS, 5);
  w.put_aux_length(1);
  w.put_aux_length(2);
  w.put_aux_length(2);
  w.put(2, 2);
  w.put(8, 0xA5);  // marker after the header
  open_data(w.finish(), 100);
  init_getbits();

  read_aux_lengths(NP, NP_COUNT_BITS, NO_ZERO_RUN);
  EXPECT_EQ(aux_len[0], 11);
  EXPECT_EQ(aux_len[1], 11);
  for (int i = 2; i < 12; i++) EXPECT_EQ(aux_len[i], i - 1);
  EXPECT_EQ(aux_len[12], 0);

  read_aux_lengths(NT, NT_COUNT_BITS, NT_ZERO_RUN_AT);
  const unsigned char expected[NT] = {1, 2, 2};
  for (int i = 0; i < NT; i++) EXPECT_EQ(aux_len[i], expected[i]) << i;
  EXPECT_EQ(getbits(8), 0xA5u);
}

// ---- blocks and symbols ----------------------------------------------------

// The block header of single-symbol codes: every symbol is c, costing no bits.
void single_symbol_block(BitWriter& w, unsigned int symbols, unsigned int c) {
  w.put(BLOCK_SIZE_BITS, symbols);
  w.put(NT_COUNT_BITS, 0);
  w.put(NT_COUNT_BITS, 0);
  w.put(NC_COUNT_BITS, 0);
  w.put(NC_COUNT_BITS, c);
  w.put(NP_COUNT_BITS, 0);
  w.put(NP_COUNT_BITS, 0);
}

TEST_F(DecoderTest, SingleSymbolBlocksConsumeNoBitsPerSymbol) {
  BitWriter w;
  single_symbol_block(w, 10, 'A');
  single_symbol_block(w, 5, 'B');
  EXPECT_EQ(decode_member(w.finish(), 15), "AAAAAAAAAABBBBB");
}

TEST_F(DecoderTest, BlockOfSizeZeroNeverEnds) {
  BitWriter w;
  single_symbol_block(w, 0, 'Z');
  EXPECT_TRUE(same_bytes(decode_member(w.finish(), 20000), std::string(20000, 'Z')));
}

TEST_F(DecoderTest, LongestCodesAndAllPositionSymbols) {
  // Literal/length lengths 1..15 on 'A'..'O', 16 on symbols 256 and 509;
  // position lengths 1..13, 13: codes past both table widths.
  std::vector<uint8_t> char_len(510, 0), pos_len(14, 0);
  for (int k = 0; k < 15; k++) char_len['A' + k] = static_cast<uint8_t>(k + 1);
  char_len[256] = char_len[509] = 16;
  for (int j = 0; j < 14; j++) pos_len[j] = static_cast<uint8_t>(j < 13 ? j + 1 : 13);
  BlockWriter block(char_len, pos_len);
  // Every position symbol at both ends of its range.
  const std::vector<unsigned int> distances = {1,   2,    3,    4,    5,    8,    9,    16,  17,
                                               32,  33,   64,   65,   128,  129,  256,  257, 512,
                                               513, 1024, 1025, 2048, 2049, 4096, 4097, 8192};
  const unsigned int literals = 8200;
  Items items(block);
  block.header(items.bits, literals + 3 * static_cast<unsigned int>(distances.size()));
  for (unsigned int i = 0; i < literals; i++)
    items.literal(static_cast<unsigned char>('A' + pattern_byte(i) % 15));
  for (unsigned int d : distances) {
    items.match(3, d);
    items.match(256, d);
    items.literal('O');
  }
  const std::string expected = items.ref.out;
  EXPECT_TRUE(same_bytes(decode_member(items.bits.finish(), static_cast<uint32_t>(expected.size())),
                         expected));
}

TEST_F(DecoderTest, ZeroRunsInTheLiteralLengthHeader) {
  // Gaps of 19 (a run of 18 and a single zero), 3, 18, none and 1; then
  // runs of 20 and more up to the match symbols.
  std::vector<uint8_t> char_len(510, 0);
  const int symbols[] = {0, 20, 24, 43, 44, 46, 256, 509};
  const uint8_t lengths[] = {1, 2, 3, 4, 5, 6, 7, 7};
  for (int i = 0; i < 8; i++) char_len[symbols[i]] = lengths[i];
  BlockWriter block(char_len, flat_pos_lengths());
  Items items(block);
  block.header(items.bits, 9);
  for (unsigned char c : {0, 20, 24, 43, 44, 46}) items.literal(c);
  items.match(3, 2);
  items.match(256, 1);
  items.literal(46);
  const std::string expected = items.ref.out;
  EXPECT_TRUE(same_bytes(decode_member(items.bits.finish(), static_cast<uint32_t>(expected.size())),
                         expected));
}

TEST_F(DecoderTest, MatchesCrossChunks) {
  struct Case {
    const char* what;
    unsigned int literals, length, distance;
  };
  const std::vector<Case> cases = {
      {"200 bytes from 50 before the chunk's end", 8142, 200, 100},
      {"overlapping itself across the end", 8150, 100, 1},
      {"distance 8192 at the start of the second chunk", 8192, 3, 8192},
      {"distance 8192 inside a chunk", 8292, 20, 8192},
      {"match into the third chunk", 8192 + 8000, 256, 300},
      {"source wrapping round the window's end", 8202, 50, 20},
  };
  BlockWriter block(flat_char_lengths(), flat_pos_lengths());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Items items(block);
    block.header(items.bits, c.literals + 2);
    for (unsigned int i = 0; i < c.literals; i++) items.literal(pattern_byte(i));
    items.match(c.length, c.distance);
    items.literal('E');
    const std::string expected = items.ref.out;
    EXPECT_TRUE(same_bytes(
        decode_member(items.bits.finish(), static_cast<uint32_t>(expected.size())), expected));
  }
}

TEST_F(DecoderTest, PendingMatchIsDroppedAtTheNextMember) {
  BlockWriter block(flat_char_lengths(), flat_pos_lengths());
  Items first(block);
  block.header(first.bits, 2);
  first.literal('x');
  first.match(10, 1);
  EXPECT_EQ(decode_member(first.bits.finish(), 5), "xxxxx");
  Items second(block);
  block.header(second.bits, 3);
  for (unsigned char c : {'a', 'b', 'c'}) second.literal(c);
  EXPECT_EQ(decode_member(second.bits.finish(), 3), "abc");
}

// ---- the copy loop's reader against the plain bit reader -----------------

struct ReaderState {
  uint32_t compsize, bitbuf, byte_buf, zero_bytes;
  int byte_bits;
  long position;
  std::string out;
  bool operator==(const ReaderState& o) const {
    return compsize == o.compsize && bitbuf == o.bitbuf && byte_buf == o.byte_buf &&
           zero_bytes == o.zero_bytes && byte_bits == o.byte_bits && position == o.position &&
           out == o.out;
  }
};

std::ostream& operator<<(std::ostream& os, const ReaderState& s) {
  return os << "compsize " << s.compsize << " bitbuf " << s.bitbuf << " byte_buf " << s.byte_buf
            << " zero_bytes " << s.zero_bytes << " byte_bits " << s.byte_bits << " position "
            << s.position << " output of " << s.out.size();
}

ReaderState state_after(const std::string& out) {
  return {compsize, bitbuf, byte_buf, zero_bytes, byte_bits, ftell(arcfile), out};
}

// The copy loop written plainly, one symbol at a time through decode_c and
// decode_p: the plain bit reader takes every byte.
class PlainDecoder {
 public:
  void start() { huf_decode_start(); }
  void chunk(unsigned int count, unsigned char* buffer) {
    unsigned int r = 0;
    for (;;) {
      while (left_ > 0) {
        left_--;
        buffer[r] = buffer[pos_];
        pos_ = (pos_ + 1) & (DICSIZ - 1);
        if (++r == count) return;
      }
      const unsigned int c = decode_c();
      if (c < FIRST_MATCH_SYMBOL) {
        buffer[r] = static_cast<unsigned char>(c);
        if (++r == count) return;
      } else {
        left_ = static_cast<int>(c) - LENGTH_SYMBOL_OFFSET;
        pos_ = (r - decode_p() - 1) & (DICSIZ - 1);
      }
    }
  }

 private:
  int left_ = 0;
  unsigned int pos_ = 0;
};

TEST_F(DecoderTest, CopyLoopLeavesThePlainReadersStateAfterEveryChunk) {
  BlockWriter block(flat_char_lengths(), flat_pos_lengths());
  Items items(block);
  const unsigned int sizes[] = {5000, 1, 9000, 3, 7000};
  unsigned int n = 0;
  for (unsigned int size : sizes) {
    block.header(items.bits, size);
    for (unsigned int i = 0; i < size; i++, n++) {
      if (n > 20 && n % 3 == 0)
        items.match(3 + n % 254, 1 + (n * 37) % 8192 % n);
      else
        items.literal(pattern_byte(n));
    }
  }
  const std::string stream = items.bits.finish();
  const uint32_t size = static_cast<uint32_t>(items.ref.out.size());
  // Cut inside the last block: one bits then decode as long matches, zero
  // bits as literals and then a block of one symbol.
  const size_t cut = stream.size() * 9 / 10;
  BitWriter one_symbol;
  single_symbol_block(one_symbol, 0, 'Z');
  const std::string tiny = one_symbol.finish();
  struct Case {
    const char* what;
    std::string file;
    uint32_t compsize;
    uint32_t size;
  };
  const std::vector<Case> cases = {
      {"whole member, then other bytes", stream + "NEXT HEADER",
       static_cast<uint32_t>(stream.size()), size},
      {"cut by the end of the file", stream.substr(0, cut), static_cast<uint32_t>(stream.size()),
       size},
      {"data ends early", stream, static_cast<uint32_t>(cut), size},
      {"three bytes of data", tiny + "x", 3, 100},
      {"no data", "xyz", 0, 20000},
  };
  // The copy loop hands its read-ahead back to the archive after every
  // chunk, or after the member only (between chunks the archive position
  // is then not compared); the plain decoder reads nothing ahead.
  enum Run { EACH_CHUNK, MEMBER_END, PLAIN };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ReaderState> states[3];
    for (int run : {EACH_CHUNK, MEMBER_END, PLAIN}) {
      open_data("pad" + c.file, c.compsize);
      fseek(arcfile, 3, SEEK_SET);
      PlainDecoder reference;
      if (run == PLAIN)
        reference.start();
      else
        decode_start();
      std::string out;
      for (uint32_t left = c.size; left != 0;) {
        const unsigned int k = left < CHUNK_SIZE ? left : CHUNK_SIZE;
        if (run == PLAIN)
          reference.chunk(k, chunk_buf);
        else
          decode(k, chunk_buf);
        out.append(reinterpret_cast<char*>(chunk_buf), k);
        left -= k;
        if (run == EACH_CHUNK || left == 0) hand_back_read_ahead();
        states[run].push_back(state_after(out));
        if (run == MEMBER_END && left != 0) states[run].back().position = -1;
      }
    }
    const std::vector<ReaderState>& plain = states[PLAIN];
    for (int run : {EACH_CHUNK, MEMBER_END}) {
      SCOPED_TRACE(run == EACH_CHUNK ? "handed back after every chunk"
                                     : "handed back after the member");
      ASSERT_EQ(states[run].size(), plain.size());
      for (size_t i = 0; i < plain.size(); i++) {
        ReaderState expected = plain[i];
        if (states[run][i].position == -1) expected.position = -1;
        EXPECT_EQ(states[run][i], expected) << "after chunk " << i;
      }
    }
  }
}

// ---- damaged block headers -------------------------------------------------

TEST_F(DecoderTest, DamagedBlockHeadersEndWithBadTable) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, uint32_t>> fields;  // (bits, value) after the block size
  };
  // A code-length code of one symbol t (no bits per symbol).
  auto aux_single = [](uint32_t t) {
    return std::vector<std::pair<int, uint32_t>>{{5, 0}, {5, t}};
  };
  auto join = [](std::vector<std::pair<int, uint32_t>> a,
                 const std::vector<std::pair<int, uint32_t>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::pair<int, uint32_t>> char_single = {{9, 0}, {9, 'a'}};
  const std::vector<Case> cases = {
      {"code-length count 20", {{5, 20}}},
      {"code-length count 31", {{5, 31}}},
      {"code-length symbol 19", aux_single(19)},
      {"code-length length 17", {{5, 1}, {3, 7}, {10, 0x3FF}, {1, 0}}},
      {"code-length code incomplete", {{5, 1}, {3, 1}}},
      {"literal/length count 511", join(aux_single(3), {{9, 511}})},
      {"literal/length symbol 510", join(aux_single(3), {{9, 0}, {9, 510}})},
      {"zero run of 531", join(aux_single(2), {{9, 510}, {9, 511}})},
      {"zero runs past 509", join(aux_single(2), {{9, 510}, {9, 480}, {9, 0}})},
      {"literal/length over-full", join(aux_single(3), {{9, 510}})},
      {"position count 15", join(join(aux_single(0), char_single), {{4, 15}})},
      {"position symbol 14", join(join(aux_single(0), char_single), {{4, 0}, {4, 14}})},
      {"position length 17",
       join(join(aux_single(0), char_single), {{4, 1}, {3, 7}, {10, 0x3FF}, {1, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BitWriter w;
    w.put(BLOCK_SIZE_BITS, 100);
    for (const auto& f : c.fields) w.put(f.first, f.second);
    w.put(32, 0);
    const std::string stream = w.finish();
    EXPECT_EXIT(decode_member(stream, 100), ExitedWithCode(8), ::testing::Eq("\nBad table\n"));
  }
}

}  // namespace
