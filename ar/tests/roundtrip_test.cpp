// Round trips: files compressed with encode (stored when that does not pay)
// come back byte for byte through Extract.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ar/arlib.h"
#include "ar/tests/archive_builder.h"
#include "tests/support/scratch.h"

namespace {

// The callback is a plain function without a context argument, so its results go to globals, which
// round_trip clears before each extraction.
int progress_reports;
int last_progress;

void on_progress(int percent) {
  progress_reports++;
  last_progress = percent;
}

class RoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override { SetProgressNotifyFunc(on_progress); }
  // Unhooks the callback so that tests outside this fixture do not change the counters.
  void TearDown() override { SetProgressNotifyFunc(nullptr); }

  // Compresses data as a member and returns it; stored when the stream
  // would be longer than the data.
  TestMember pack(const std::string& name, const std::string& data) {
    WriteFile((dir / "in"), data);
    make_crctable();
    infile = fopen((dir / "in").c_str(), "rb");
    outfile = fopen((dir / "packed").c_str(), "wb");
    // These globals are running totals and flags of the coder; a test packs several files in a
    // row, so each pack starts them afresh.
    compsize = origsize = crc = 0;
    unpackable = 0;
    encode();
    fclose(infile);
    // Closing flushes the buffered output; only then can the packed file be read back in full.
    fclose(outfile);
    TestMember m;
    m.name = name;
    if (unpackable) {
      // The partial stream in the packed file is ignored here, and the member keeps its default
      // method.
      m.data = data;
    } else {
      m.method = "-lh5-";
      m.data = ReadFile((dir / "packed"));
      EXPECT_EQ(m.data.size(), compsize);
      EXPECT_EQ(origsize, data.size());
    }
    m.origsize = static_cast<int64_t>(data.size());
    m.crc = static_cast<uint16_t>(crc);
    // Holds for stored members too, so encode has to read the input to its end even after it has
    // set unpackable.
    EXPECT_EQ(crc, reference_crc16(data));
    return m;
  }

  // Packs, extracts and compares; true when the data was compressed.
  bool round_trip(const std::string& data) {
    TestMember m = pack("OUT.DAT", data);
    // The second member shows that extraction of the first one stops exactly at the end of its
    // data, where the next header begins.
    TestMember after;
    after.name = "AFTER.DAT";
    after.data = "after";
    WriteFile((dir / "test.ar_"), archive_bytes({m, after}));
    progress_reports = last_progress = 0;
    const std::string dest = dir.path() + "/";
    EXPECT_EQ(Extract((dir / "test.ar_").c_str(), dest.c_str()), 1);
    const std::string out = ReadFile((dir / "OUT.DAT"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole binary files; the sizes
    // are shown instead.
    EXPECT_TRUE(out == data) << "sizes " << out.size() << " and " << data.size();
    EXPECT_EQ(ReadFile((dir / "AFTER.DAT")), "after");
    const bool compressed = m.method == "-lh5-";
    if (compressed && !data.empty()) {
      EXPECT_EQ(last_progress, 100);
    }
    // Allows one report for each started chunk, the division rounding up. For empty data the limit
    // is 0, so extracting AFTER.DAT must not report either.
    EXPECT_LE(progress_reports, static_cast<int>((data.size() + CHUNK_SIZE - 1) / CHUNK_SIZE));
    return compressed;
  }

  TempDir dir;
};

std::string text_of(size_t n) {
  static const char* words[] = {"the ", "archive ", "member ", "window ",
                                "of ",  "data\n",   "QUB ",    "1.3 "};
  std::string s;
  uint32_t x = 7;
  while (s.size() < n) {
    x = x * 1103515245u + 12345u;
    // Picks the word by bits 16 to 18, as the lowest bits of such a generator repeat after a few
    // steps.
    s += words[(x >> 16) % 8];
  }
  s.resize(n);
  return s;
}

// Yields bytes without useful repeats from a xorshift generator. The seed is fixed and must not be
// 0, so each call starts with the same bytes.
std::string noise(size_t n) {
  std::string s(n, '\0');
  uint64_t x = 88172645463325252ull;
  for (char& c : s) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    c = static_cast<char>(x);
  }
  return s;
}

TEST_F(RoundTripTest, SizesAroundTheWindow) {
  for (size_t n : {1u, 2u, 3u, 100u, 8191u, 8192u, 8193u, 16384u, 16640u, 40000u}) {
    SCOPED_TRACE(n);
    const bool compressed = round_trip(text_of(n));
    // Shorter texts may go either way, since the code tables can cost more than the matches save;
    // only their contents are checked.
    if (n >= 1000) {
      EXPECT_TRUE(compressed);
    }
  }
}

TEST_F(RoundTripTest, EmptyAndIncompressibleDataAreStored) {
  EXPECT_FALSE(round_trip(""));
  EXPECT_FALSE(round_trip(noise(30000)));
}

TEST_F(RoundTripTest, LongRunsAndLongMatches) {
  EXPECT_TRUE(round_trip(std::string(100000, '\0')));
  std::string blocks;
  // Every noise(3000) is the same 3000 bytes, so each block after the first repeats the one before
  // it. The distance grows with the run of 'x' between them, from 3000 to 7800 bytes, and stays
  // inside the 8192 byte window.
  for (int i = 0; i < 50; i++)
    blocks += noise(3000) + std::string(static_cast<size_t>(i) * 100, 'x');
  EXPECT_TRUE(round_trip(blocks));
}

TEST_F(RoundTripTest, FilesOfThisMachine) {
  const char* files[] = {"/usr/lib/x86_64-linux-gnu/libz.so.1", "/usr/share/common-licenses/GPL-3"};
  for (const char* path : files) {
    SCOPED_TRACE(path);
    const std::string data = ReadFile(path);
    // An empty result counts as a missing file: it is reported as a failure, and the loop still
    // tries the next path.
    if (data.empty()) {
      ADD_FAILURE() << "missing " << path;
      continue;
    }
    EXPECT_TRUE(round_trip(data));
  }
}

// Copies from random earlier places, near ones and ones up to and past the
// window's reach, often overlapping, between fresh bytes of a small
// alphabet: the match tree splits, merges and replaces many nodes.
TEST_F(RoundTripTest, NearRepeatsAtAllDistances) {
  std::string s;
  uint32_t x = 12345;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  };
  while (s.size() < 120000) {
    const uint32_t r = next();
    if (s.size() < 16 || r % 5 == 0) {
      s += static_cast<char>(next() % 8);
      continue;
    }
    // Odd r keeps the source within 300 bytes, even r lets it lie up to 8300 back, just beyond the
    // window. The minimum keeps it inside the string.
    const size_t reach = std::min<size_t>(s.size(), r % 2 ? 300 : 8300);
    // The distance back from the end is 1 to reach: with 20 bytes and a remainder of 0, from is 19
    // and the copy repeats the last byte.
    const size_t from = s.size() - 1 - next() % reach;
    const size_t len = 3 + next() % 300;
    // Copies one byte at a time, so that a copy longer than its distance reads bytes it has just
    // appended.
    for (size_t i = 0; i < len; i++) s += s[from + i];
  }
  EXPECT_TRUE(round_trip(s));
}

}  // namespace
