// Text-mode streams: CR LF on disk, LF in memory; binary mode unchanged.
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/os/hostfs.h"
#include "platform/os/tests/drive_fixture.h"

namespace {

// What a text-mode reader makes of the bytes on disk.
std::string Translated(const std::string& disk) {
  // A CR is dropped only when an LF follows directly: CR CR LF becomes CR LF, and a CR at the very
  // end stays.
  std::string text;
  for (size_t i = 0; i < disk.size(); ++i) {
    if (disk[i] == '\r' && i + 1 < disk.size() && disk[i + 1] == '\n') continue;
    text += disk[i];
  }
  return text;
}

// A read error ends the loop just as the end of the file does, so it shows up as missing text in
// the caller's comparison.
std::string ReadAll(FILE* f) {
  std::string text;
  char buf[1000];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  return text;
}

}  // namespace

using TextFileTest = DriveTest;

TEST_F(TextFileTest, WritesEachLineFeedAsCarriageReturnLineFeed) {
  FILE* f = host_fopen("C:\\LIST.TMP", "w");
  ASSERT_NE(f, nullptr);
  fprintf(f, "%s\n", "C:\\TEMP\\");
  fputs("line two\n", f);
  fputc('\n', f);
  fputs("no end", f);
  // The stream must be closed before the file is checked, or buffered text might not be on disk
  // yet.
  EXPECT_EQ(fclose(f), 0);
  EXPECT_EQ(ReadFile(root_ / "LIST.TMP"), "C:\\TEMP\\\r\nline two\r\n\r\nno end");
}

TEST_F(TextFileTest, ReadsCarriageReturnLineFeedAsOneLineFeed) {
  WriteFile(root_ / "in.txt", "first\r\nsecond\r\n\r\nlone\rcr\nbare lf\nend\r");
  FILE* f = host_fopen("C:\\IN.TXT", "r");
  ASSERT_NE(f, nullptr);
  char line[100];
  std::string lines;
  while (fgets(line, sizeof line, f)) lines += std::string("[") + line + "]";
  // A lone CR neither ends a line nor disappears, and the final CR is kept because no LF follows
  // it.
  EXPECT_EQ(lines, "[first\n][second\n][\n][lone\rcr\n][bare lf\n][end\r]");
  EXPECT_EQ(fclose(f), 0);
}

// Carriage returns placed around the stream's and the layer's buffer edges,
// read with the default buffer and unbuffered.
class TextBoundaryTest : public DriveTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(TextBoundaryTest, CarriageReturnAtABufferEdge) {
  const size_t at = GetParam();
  std::string disk(at, 'x');
  disk += "\r\nA\rB\r\r\nC";
  // The extra CR in front moves everything up by one, so the pair's CR sits at offset at + 1. With
  // 4094 the CR is at 4095 and its LF at 4096, which splits the pair at a 4096-byte edge.
  disk.insert(0, std::string(1, '\r'));
  WriteFile(root_ / "edge.txt", disk);
  for (bool unbuffered : {false, true}) {
    FILE* f = host_fopen("C:\\edge.txt", "r");
    ASSERT_NE(f, nullptr);
    // setvbuf has to come before the first read from the stream.
    if (unbuffered) setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_EQ(ReadAll(f), Translated(disk)) << "unbuffered " << unbuffered;
    fclose(f);
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, TextBoundaryTest,
                         ::testing::Values(0, 1, 4093, 4094, 4095, 4096, 8190, 8191, 8192, 8193,
                                           12286, 12287),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return "At" + std::to_string(info.param);
                         });

TEST_F(TextFileTest, RoundTripOfAFileLargerThanEveryBuffer) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + (i % 7 ? "\n" : "\r\n");
  FILE* f = host_fopen("C:\\big.txt", "w");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(fwrite(text.data(), 1, text.size(), f), text.size());
  ASSERT_EQ(fclose(f), 0);
  const std::string disk = ReadFile(root_ / "big.txt");
  // Each of the 20000 lines holds one LF and gains one CR, also every seventh line, whose CR LF is
  // stored as CR CR LF.
  EXPECT_EQ(disk.size(), text.size() + 20000);
  f = host_fopen("C:\\big.txt", "rt");
  ASSERT_NE(f, nullptr);
  // A CR written before an LF comes back as the CR LF pair's single LF.
  EXPECT_EQ(ReadAll(f), Translated(disk));
  fclose(f);
}

TEST_F(TextFileTest, BinaryModePassesBytesUnchanged) {
  FILE* f = host_fopen("C:\\bin.dat", "wb");
  ASSERT_NE(f, nullptr);
  fputs("a\nb\r\n", f);
  fclose(f);
  EXPECT_EQ(ReadFile(root_ / "bin.dat"), "a\nb\r\n");
  f = host_fopen("C:\\bin.dat", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ReadAll(f), "a\nb\r\n");
  fclose(f);
}

TEST_F(TextFileTest, AppendAndUpdateModes) {
  WriteFile(root_ / "log.txt", "one\r\n");
  FILE* f = host_fopen("C:\\LOG.TXT", "a");
  ASSERT_NE(f, nullptr);
  fputs("two\n", f);
  fclose(f);
  EXPECT_EQ(ReadFile(root_ / "log.txt"), "one\r\ntwo\r\n");

  f = host_fopen("C:\\LOG.TXT", "w+");
  ASSERT_NE(f, nullptr);
  fputs("a\nb\n", f);
  // C requires a repositioning call between writing and reading on the same stream; it also takes
  // the reader back to the start.
  rewind(f);
  EXPECT_EQ(ReadAll(f), "a\nb\n");
  fclose(f);
  EXPECT_EQ(ReadFile(root_ / "log.txt"), "a\r\nb\r\n");

  f = host_fopen("C:\\LOG.TXT", "r+");
  ASSERT_NE(f, nullptr);
  char line[10];
  ASSERT_NE(fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "a\n");
  // Two text bytes were read, although they take three bytes on disk.
  EXPECT_EQ(ftell(f), 2);
  // This moves nothing, but a switch from reading to writing needs it. The new line then replaces
  // "b" and its line end, which have the same length on disk.
  fseek(f, 0, SEEK_CUR);
  fputs("c\n", f);
  fclose(f);
  EXPECT_EQ(ReadFile(root_ / "log.txt"), "a\r\nc\r\n");
}

TEST_F(TextFileTest, PositionsCountTextBytes) {
  WriteFile(root_ / "pos.txt", "ab\r\ncd\r\nef");
  FILE* f = host_fopen("C:\\pos.txt", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fgetc(f), 'a');
  EXPECT_EQ(ftell(f), 1);
  char line[10];
  ASSERT_NE(fgets(line, sizeof line, f), nullptr);
  // The text read so far is "ab" and one LF, so the position is 3 where the disk offset would be
  // 4.
  EXPECT_EQ(ftell(f), 3);
  // The whole text is 8 bytes long. Offset 4 is the "d", which lies at offset 5 on disk, and one
  // back from the end is 7.
  ASSERT_EQ(fseek(f, 4, SEEK_SET), 0);
  EXPECT_EQ(fgetc(f), 'd');
  ASSERT_EQ(fseek(f, -1, SEEK_END), 0);
  EXPECT_EQ(ftell(f), 7);
  EXPECT_EQ(fgetc(f), 'f');
  EXPECT_EQ(fgetc(f), EOF);
  rewind(f);
  EXPECT_EQ(ReadAll(f), "ab\ncd\nef");
  fclose(f);

  f = host_fopen("C:\\pos.txt", "a");
  ASSERT_NE(f, nullptr);
  fputs("\n", f);
  // Appending counts in text bytes too: the 8 already there and the new LF make 9, while the file
  // on disk has 12 bytes.
  EXPECT_EQ(ftell(f), 9);
  fclose(f);
  EXPECT_EQ(ReadFile(root_ / "pos.txt"), "ab\r\ncd\r\nef\r\n");
}

TEST_F(TextFileTest, OpenFailures) {
  EXPECT_EQ(host_fopen("C:\\missing.txt", "r"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  // Missing parent directories are not created, and an unknown mode letter is refused.
  EXPECT_EQ(host_fopen("C:\\NO\\DIR\\x.txt", "w"), nullptr);
  EXPECT_EQ(host_fopen("C:\\x.txt", "q"), nullptr);
}
