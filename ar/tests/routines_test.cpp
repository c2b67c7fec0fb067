// The archive routines no step of the programs calls, and the CRC-16.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "ar/arlib.h"
#include "ar/tests/archive_builder.h"
#include "tests/support/scratch.h"

namespace {

TEST(Crc16, IsCrc16ArcForEveryLength) {
  make_crctable();
  TempDir dir;
  FILE* f = fopen((dir / "crc").c_str(), "wb");
  std::string data;
  for (int i = 0; i < 100; i++) data += static_cast<char>(i * 37 + 11);
  // Every length from 0 to 40 and from every start, through both paths.
  for (size_t start = 0; start < 8; start++)
    for (size_t len = 0; start + len <= 40; len++) {
      // fwrite_crc continues from the value in crc, so each case has to start it at 0 again.
      crc = 0;
      fwrite_crc(reinterpret_cast<unsigned char*>(&data[start]), static_cast<int>(len), f);
      ASSERT_EQ(crc, reference_crc16(data.substr(start, len))) << start << " " << len;
    }
  crc = 0;
  std::string check = "123456789";
  fwrite_crc(reinterpret_cast<unsigned char*>(&check[0]), 9, f);
  // 0xBB3D is the published check value of CRC-16/ARC for these nine digits.
  EXPECT_EQ(crc, 0xBB3Du);
  fclose(f);
}

// Random data against a bit at a time reference, from every alignment and
// with starting values other than 0: the short inputs and the tails take the
// table loop, the longer ones the carry-less multiply folding where the CPU
// has it.
TEST(Crc16, SameForEveryLengthAlignmentAndStart) {
  make_crctable();
  // fwrite_crc writes the data as well as summing it; the null device takes the many writes
  // without filling a disk.
  FILE* f = fopen("/dev/null", "wb");
  ASSERT_NE(f, nullptr);
  // The 16 byte alignment makes align the true offset of the address. The largest index read is 15
  // + 8205 = 8220, because the reference takes in one byte past the last tested length, so the
  // array needs its extra bytes.
  alignas(16) static unsigned char data[8192 + 13 + 16 + 1];
  std::mt19937 rng(12345);
  for (unsigned char& b : data) b = static_cast<unsigned char>(rng());
  struct Case {
    int first, last;  // lengths
    uint32_t start;   // crc before
  };
  // The first three cases test each length up to 1024. The last two test one long length each:
  // 8192 is a multiple of 16, and 8205 leaves a tail of 13 bytes.
  const Case cases[] = {
      {0, 1024, 0x0000},
      {0, 1024, 0xFFFF},
      {0, 1024, 0x4C1D},
      {8192, 8192, 0x8005},
      {8192 + 13, 8192 + 13, 0xA001},
  };
  for (const Case& t : cases)
    for (int align = 0; align < 16; align++) {
      unsigned ref = t.start;
      for (int len = 0; len <= t.last; len++) {
        // At this point ref covers exactly the first len bytes, so the check has to come before
        // the next byte is folded in. One pass thus serves all the lengths.
        if (len >= t.first) {
          crc = t.start;
          fwrite_crc(data + align, len, f);
          ASSERT_EQ(crc, ref) << "start " << t.start << " align " << align << " len " << len;
        }
        ref ^= data[align + len];
        for (int i = 0; i < 8; i++) ref = (ref & 1) ? (ref >> 1) ^ 0xA001 : ref >> 1;
      }
    }
  fclose(f);
}

TEST(Crc16, FreadCrcCountsAndFolds) {
  make_crctable();
  TempDir dir;
  WriteFile((dir / "in"), "123456789");
  FILE* f = fopen((dir / "in").c_str(), "rb");
  unsigned char buf[32];
  crc = 0;
  origsize = 5;
  EXPECT_EQ(fread_crc(buf, 32, f), 9);
  // The count is added to origsize, 5 + 9 = 14, and it is the bytes read that count, not the 32
  // asked for.
  EXPECT_EQ(origsize, 14u);
  EXPECT_EQ(crc, 0xBB3Du);
  // At the end of the file the call returns 0 and leaves the total as it was.
  EXPECT_EQ(fread_crc(buf, 32, f), 0);
  EXPECT_EQ(origsize, 14u);
  fclose(f);
}

TEST(HeaderFields, LittleEndianAndChecksum) {
  // Bytes 5 to 8 become 78 56 34 12, so the two byte field at 6 reads 0x3456.
  put_header_field(5, 4, 0x12345678);
  EXPECT_EQ(header_buf[5], 0x78);
  EXPECT_EQ(header_buf[8], 0x12);
  EXPECT_EQ(get_header_field(5, 4), 0x12345678u);
  EXPECT_EQ(get_header_field(6, 2), 0x3456u);
  // A value too wide for its field loses its high bits: 0x1FFFF keeps 0xFFFF in two bytes.
  put_header_field(0, 2, 0x1FFFF);
  EXPECT_EQ(get_header_field(0, 2), 0xFFFFu);

  header_size = 0;
  EXPECT_EQ(header_checksum(), 0u);
  memset(header_buf, 0xFF, 3);
  header_size = 3;
  // The sum runs over header_size bytes and keeps its low 8 bits: 3 * 255 = 765 = 0x2FD, which
  // gives 0xFD.
  EXPECT_EQ(header_checksum(), (3u * 0xFF) & 0xFF);
}

TEST(MemberHeader, WrittenHeaderReadsBack) {
  make_crctable();
  TempDir dir;
  const char name[] = "BIN\\FILE.DAT";
  const int n = static_cast<int>(strlen(name));
  header_size = static_cast<uint8_t>(n + HDR_MIN_SIZE);
  memcpy(header_buf + HDR_METHOD, "-lh5-", 5);
  put_header_field(HDR_COMPSIZE, 4, 1234);
  put_header_field(HDR_ORIGSIZE, 4, 5678);
  put_header_field(HDR_TIME, 4, 0);
  header_buf[HDR_ATTRIBUTE] = 0x20;
  header_buf[HDR_LEVEL] = 1;
  header_buf[HDR_NAMELEN] = static_cast<unsigned char>(n);
  memcpy(header_buf + HDR_NAME, name, static_cast<size_t>(n));
  // The fields behind the name are addressed back from the header's end, since the name's length
  // shifts them. header_size must therefore be set first.
  header_buf[header_size - HDR_SYSTEM_BACK] = 'M';
  put_header_field(header_size - HDR_EXTLEN_BACK, 2, 0);
  // The CRC is passed in its own global rather than put into header_buf by the caller.
  member_crc = 0xBEEF;

  outfile = fopen((dir / "h").c_str(), "wb");
  write_member_header();
  fclose(outfile);
  // Wipes the buffer, so the name compared below can only come from the file.
  memset(header_buf, 0, sizeof header_buf);

  arcfile = fopen((dir / "h").c_str(), "rb");
  ASSERT_EQ(read_member_header(), 1);
  fclose(arcfile);
  EXPECT_EQ(header_size, n + HDR_MIN_SIZE);
  EXPECT_EQ(compsize, 1234u);
  EXPECT_EQ(origsize, 5678u);
  EXPECT_EQ(member_crc, 0xBEEFu);
  // The string comparison also needs a zero byte right after the name in the buffer.
  EXPECT_STREQ(reinterpret_cast<char*>(header_buf + HDR_NAME), name);
}

TEST(StoreMember, CopiesAndCounts) {
  make_crctable();
  TempDir dir;
  std::string data(20000, 'x');
  // The period of 251 does not divide a power of two, so blocks of such a size copied twice or in
  // the wrong order would show.
  for (size_t i = 0; i < data.size(); i++) data[i] = static_cast<char>(i % 251);
  WriteFile((dir / "in"), data);
  infile = fopen((dir / "in").c_str(), "rb");
  outfile = fopen((dir / "out").c_str(), "wb");
  // The leftovers show that store_member starts its totals itself: the expected size is 20000, not
  // 20003.
  crc = 77;
  origsize = 3;
  compsize = 9;
  store_member();
  fclose(infile);
  fclose(outfile);
  EXPECT_EQ(ReadFile((dir / "out")), data);
  EXPECT_EQ(origsize, 20000u);
  EXPECT_EQ(compsize, 20000u);
  EXPECT_EQ(crc, reference_crc16(data));
}

TEST(WildcardMatch, NeverBacktracks) {
  struct Case {
    const char* name;
    const char* pattern;
    int result;
  };
  // A '*' at the end of the pattern takes the whole rest, dots included. Before further pattern
  // text it stops at the first '.', so for "A.B.C" and "*.C" the C meets the B and the match
  // fails.
  const Case cases[] = {
      {"README.TXT", "*.TXT", 1},
      {"A.B.C", "*.C", 0},  // the '*' stops at the first '.'
      {"A.B.C", "*.B.C", 1},
      {"README.TXT", "*", 1},
      {"", "*", 1},
      {"", "", 1},
      {"A", "", 0},
      {"ABC", "A?C", 1},
      {"AC", "A?C", 0},
      {"AB", "AB?", 0},  // '?' fails at the end of the name
      {"readme.txt", "*.TXT", 0},
      {"README.TXT", "READ*", 1},
      {"README", "README.*", 0},
      {"X.TXT", "*.TXT*", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wildcard_match(c.name, c.pattern), c.result) << c.name << " ~ " << c.pattern;
}

TEST(PermilleRatio, RoundsWithoutOverflow) {
  struct Case {
    unsigned long a, b, result;
  };
  // A zero divisor gives 0. The pairs 1/2001 (0.4998) and 1/1999 (0.5003) lie on either side of
  // the rounding limit, and 4294967295 * 1000 would not fit in 32 bits.
  const Case cases[] = {
      {1, 3, 333},
      {2, 3, 667},
      {5, 0, 0},
      {0, 7, 0},
      {7, 7, 1000},
      {4294967295ul, 4294967295ul, 1000},
      {1000000, 3000000, 333},
      {3000000000ul, 4000000000ul, 750},
      {1, 2001, 0},
      {1, 1999, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(permille_ratio(c.a, c.b), c.result) << c.a << "/" << c.b;
}

// The routine is expected to report 0 characters and to leave the caller's buffer as it was.
TEST(GetLine, ReadsNothing) {
  char buf[4] = "abc";
  EXPECT_EQ(get_line(buf, 4), 0);
  EXPECT_STREQ(buf, "abc");
}

}  // namespace
