// Extract, GetFileCount and extract_member on hand-built archives: callbacks,
// stored and compressed members, passed-over members and fatal reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ar/arlib.h"
#include "ar/tests/archive_builder.h"
#include "ar/tests/stream_writer.h"
#include "tests/support/scratch.h"

namespace {

// Builds small archives from TestMember values in a temporary directory, extracts them and checks
// the return value, the files made and the order of callbacks. The callbacks append a line per
// call to this log, so a test can compare the whole sequence; the fixture clears it and installs
// them before a test. Fatal errors end the process, so those tests call Extract in the child
// process of EXPECT_EXIT and judge it by exit status, stderr and the files left on disk. Whatever
// the child appends to this log is lost to the parent.
std::vector<std::string> events;
std::string error_dir;  // where on_error looks for the damaged member's file
// Read by the callbacks below to ask for an abort from inside an extraction; SetUp resets both
// flags, so a test sets them after that.
bool abort_on_start;
bool abort_on_progress;

void on_create_path(const char* path) { events.push_back("create-path " + std::string(path)); }

// Logs before it aborts, so the start event is there even for an aborted member. The first number
// is the compressed bytes still unread at the time of the call, which for an lh5 member is less
// than its data size.
void on_start(char* name, unsigned long compressed, unsigned long size) {
  events.push_back("start " + std::string(name) + " " + std::to_string(compressed) + " " +
                   std::to_string(size));
  if (abort_on_start) Abort();
}

void on_progress(int percent) {
  events.push_back("progress " + std::to_string(percent));
  if (abort_on_progress) Abort();
}

// rfind with position 0 can match only at the start of the string, which makes it a prefix test.
std::vector<std::string> progress_events() {
  std::vector<std::string> p;
  for (const std::string& e : events)
    if (e.rfind("progress ", 0) == 0) p.push_back(e);
  return p;
}

// An lh5 member whose stream is one block that holds data as literals.
TestMember compressed_member(const std::string& data) {
  // All of data goes into one block, so its size must fit the item count in the block header;
  // 20000 is the largest used here.
  BlockWriter block(flat_char_lengths(), flat_pos_lengths());
  BitWriter w;
  block.header(w, static_cast<unsigned int>(data.size()));
  for (unsigned char c : data) block.literal(w, c);
  TestMember m;
  m.method = "-lh5-";
  m.data = w.finish();
  m.origsize = static_cast<int64_t>(data.size());
  // The CRC is of the unpacked bytes, not of the stream. A test that changes m.data afterwards
  // therefore gets a member that can still decode but fails its check.
  m.crc = reference_crc16(data);
  return m;
}

// Repeatable noise: the seed is fixed, so equal sizes give equal strings and a shorter one is a
// prefix of a longer one. The multiplication wraps at 32 bits, as unsigned arithmetic does.
std::string pattern_data(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    // Takes bits 23 to 30, because the low bits of such a generator repeat after short periods.
    // The first step gives x = 3554416254; shifted by 23 that is 423, and the cast keeps 423 - 256
    // = 167, byte 0xA7.
    c = static_cast<char>(x >> 23);
  }
  return s;
}

// Gives each test its own directory, which holds both the archive and the extracted files, so a
// test that counts directory entries must include test.ar_.
class ExtractTest : public ::testing::Test {
 protected:
  // The error callback is left unset here, so stderr in the fatal tests holds just the library's
  // own report; the one test that needs the callback installs it itself.
  void SetUp() override {
    events.clear();
    abort_on_start = false;
    abort_on_progress = false;
    SetCreatePathCallbackFunc(on_create_path);
    SetStartNotifyFunc(on_start);
    SetProgressNotifyFunc(on_progress);
    // The slash is needed because the library puts the member name straight after the destination,
    // with no separator of its own.
    dest = dir.path() + "/";
    archive = (dir / "test.ar_");
  }
  // The callbacks are process-wide state, so they are taken out here, including an error callback
  // that a test may have set.
  void TearDown() override {
    SetCreatePathCallbackFunc(nullptr);
    SetStartNotifyFunc(nullptr);
    SetProgressNotifyFunc(nullptr);
    SetErrorNotifyFunc(nullptr);
  }
  // archive_bytes closes the archive with the end marker, while member_bytes gives a bare member;
  // tests of a missing marker write the file themselves. The result is 1 even when members were
  // passed over or the extraction was aborted.
  int extract(const std::vector<TestMember>& members) {
    WriteFile(archive, archive_bytes(members));
    return Extract(archive.c_str(), dest.c_str());
  }
  std::string out(const std::string& name) const { return ReadFile((dir / name)); }

  TempDir dir;
  std::string dest;
  std::string archive;
};

TEST_F(ExtractTest, ArchiveOfOnlyTheEndMarker) {
  EXPECT_EQ(extract({}), 1);
  EXPECT_TRUE(events.empty());
  // An empty archive counts 0 members, which differs from the -1 for one that cannot be opened.
  EXPECT_EQ(GetFileCount(archive.c_str()), 0);
}

TEST_F(ExtractTest, ArchiveThatCannotBeOpened) {
  const std::string missing = (dir / "missing.ar_");
  EXPECT_EQ(Extract(missing.c_str(), dest.c_str()), 0);
  EXPECT_EQ(GetFileCount(missing.c_str()), -1);
  EXPECT_TRUE(events.empty());
}

TEST_F(ExtractTest, StoredMembersAreCopiedWithoutProgress) {
  TestMember empty;
  empty.name = "EMPTY.DAT";
  TestMember data;
  data.name = "DATA.DAT";
  data.data = pattern_data(20000);
  EXPECT_EQ(extract({empty, data}), 1);
  EXPECT_TRUE(std::filesystem::exists((dir / "EMPTY.DAT")));
  EXPECT_EQ(out("EMPTY.DAT"), "");
  EXPECT_EQ(out("DATA.DAT"), data.data);
  // Comparing the full log also proves that no progress event came. The empty member still gets
  // both of its events.
  const std::vector<std::string> expected = {
      "create-path " + dest + "EMPTY.DAT", "start EMPTY.DAT 0 0",
      "create-path " + dest + "DATA.DAT", "start DATA.DAT 20000 20000"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(GetFileCount(archive.c_str()), 2);
}

TEST_F(ExtractTest, CompressedMemberReportsRisingProgressPerChunk) {
  const std::string data = pattern_data(20000);
  const TestMember m = compressed_member(data);
  EXPECT_EQ(extract({m}), 1);
  EXPECT_EQ(out("A.TXT"), data);
  ASSERT_GE(events.size(), 2u);
  // Four bytes are gone from the count because the decoder has already filled its look-ahead when
  // the start callback runs.
  EXPECT_EQ(events[1], "start A.TXT " + std::to_string(m.data.size() - 4) + " 20000");
  const std::vector<std::string> progress = progress_events();
  ASSERT_GE(progress.size(), 1u);
  ASSERT_LE(progress.size(), 3u);
  EXPECT_EQ(progress.back(), "progress 100");
  // "progress " is nine characters, so substr(9) leaves the number. It is compared as an int
  // because as text "100" sorts before "41". Strictly less means that the same percentage is not
  // reported twice.
  for (size_t i = 1; i < progress.size(); i++)
    EXPECT_LT(std::stoi(progress[i - 1].substr(9)), std::stoi(progress[i].substr(9)));
}

TEST_F(ExtractTest, StartCallbackGetsWhatTheDecoderLeft) {
  // Data of three bytes: the decoder's start takes them all. (Decoding
  // them would run past the data; the abort stops before any.)
  TestMember m;
  m.method = "-lh5-";
  m.data = std::string("\x00\x03\x00", 3);
  m.origsize = 3;
  abort_on_start = true;
  EXPECT_EQ(extract({m}), 1);
  // Fewer than four bytes were there to take, and the count stops at 0 instead of wrapping below
  // it. Event 0 is the create-path call.
  EXPECT_EQ(events[1], "start A.TXT 0 3");
  EXPECT_EQ(out("A.TXT"), "");
}

// The second argument is the bytes left, so 71 of 100 left is 29 done. The first two cases pin the
// precision: 29.0 / 100 * 100 in double falls just under 29 and truncates to 28, while 53.0 / 100
// * 100 in double gives 53, not the expected 52. The last case has a total whose hundredfold does
// not fit 32 bits.
TEST(ProgressPercent, IsTruncatedExtendedPrecision) {
  EXPECT_EQ(progress_percent(100, 71), 29);
  EXPECT_EQ(progress_percent(100, 47), 52);
  EXPECT_EQ(progress_percent(100, 0), 100);
  EXPECT_EQ(progress_percent(3, 2), 33);
  EXPECT_EQ(progress_percent(4000000000u, 0), 100);
}

TEST_F(ExtractTest, MemberWhoseFileCannotBeCreatedIsPassedOver) {
  TestMember lost = compressed_member("lost data");
  // NODIR does not exist, and on_create_path only logs where a real callback could make the
  // directory, so the file cannot be opened.
  lost.name = "NODIR\\LOST.DAT";
  // The extended header and the compressed data must both be stepped over, or the next header
  // would be read from the wrong place.
  lost.extended = {"abc"};
  TestMember next;
  next.name = "NEXT.DAT";
  next.data = "next member";
  for (bool with_callback : {true, false}) {
    SCOPED_TRACE(with_callback);
    events.clear();
    SetCreatePathCallbackFunc(with_callback ? on_create_path : nullptr);
    EXPECT_EQ(extract({lost, next}), 1);
    EXPECT_EQ(out("NEXT.DAT"), "next member");
    std::vector<std::string> expected = {"create-path " + dest + "NEXT.DAT",
                                         "start NEXT.DAT 11 11"};
    // The lost member has a create-path event but no start event. Without the callback both
    // create-path events go, which leaves the start of NEXT.DAT alone.
    if (with_callback)
      expected.insert(expected.begin(), "create-path " + dest + "NODIR\\LOST.DAT");
    else
      expected.erase(expected.begin());
    EXPECT_EQ(events, expected);
  }
}

TEST_F(ExtractTest, AbortFromStartCallbackStopsBeforeAnyData) {
  TestMember first;
  first.name = "FIRST.DAT";
  first.data = "first";
  // No header is read after the abort, so damage behind the member is never seen.
  WriteFile(archive, member_bytes(first) + "\x30garbage");
  abort_on_start = true;
  EXPECT_EQ(Extract(archive.c_str(), dest.c_str()), 1);
  EXPECT_TRUE(std::filesystem::exists((dir / "FIRST.DAT")));
  EXPECT_EQ(out("FIRST.DAT"), "");
  // Create-path and start: the file is made before the start callback runs, which is why it exists
  // but is empty.
  EXPECT_EQ(events.size(), 2u);

  // The flag is cleared by the next Extract.
  abort_on_start = false;
  events.clear();
  EXPECT_EQ(extract({first}), 1);
  EXPECT_EQ(out("FIRST.DAT"), "first");
}

// Extract clears the abort flag when it begins, so a request made beforehand does not carry over.
TEST_F(ExtractTest, AbortOutsideAnExtractionHasNoEffect) {
  TestMember m;
  m.data = "data";
  Abort();
  EXPECT_EQ(extract({m}), 1);
  EXPECT_EQ(out("A.TXT"), "data");
}

TEST_F(ExtractTest, UnknownMethodsLeaveAnEmptyFile) {
  // The method must match in all five characters and in letter case: the list varies the first,
  // the last and the digit, and has one in capitals.
  for (const char* method : {"-lh1-", "-LH5-", "-lh5 ", "-lz5-", "xlh0-", "-lh6-"}) {
    SCOPED_TRACE(method);
    events.clear();
    TestMember bad;
    bad.method = method;
    bad.name = "BAD.DAT";
    bad.data = "some data";
    TestMember next;
    next.name = "NEXT.DAT";
    next.data = "next";
    EXPECT_EQ(extract({bad, next}), 1);
    EXPECT_TRUE(std::filesystem::exists((dir / "BAD.DAT")));
    EXPECT_EQ(out("BAD.DAT"), "");
    EXPECT_EQ(out("NEXT.DAT"), "next");
    // The output file is created before the method is looked at, hence a create-path event and an
    // empty file, but no start event.
    const std::vector<std::string> expected = {"create-path " + dest + "BAD.DAT",
                                               "create-path " + dest + "NEXT.DAT",
                                               "start NEXT.DAT 4 4"};
    EXPECT_EQ(events, expected);
  }
}

TEST_F(ExtractTest, ExtendedHeadersAreSkipped) {
  TestMember m;
  m.data = "the data follows the extended headers";
  // Each length counts the text and the two-byte length that follows it: 5 + 2 = 7 and 3 + 2 = 5.
  m.extended = {"12345", "abc"};  // lengths 7 and 5
  TestMember next;
  next.name = "NEXT.DAT";
  next.data = "next";
  EXPECT_EQ(extract({m, next}), 1);
  EXPECT_EQ(out("A.TXT"), m.data);
  EXPECT_EQ(out("NEXT.DAT"), "next");
  // Both sizes are those of the data alone; the 12 bytes of extended headers are not part of them.
  EXPECT_EQ(events[1],
            "start A.TXT " + std::to_string(m.data.size()) + " " + std::to_string(m.data.size()));
  EXPECT_EQ(GetFileCount(archive.c_str()), 2);
}

TEST_F(ExtractTest, CreatePathIsDestinationFollowedByName) {
  ScopedEnv env;
  // Maps drive C: to the temporary directory, while the callback must still be given the path as
  // it was written, drive letter and backslashes included.
  env.Set("OS2_DRIVE_C", dir.path());
  TestMember m;
  m.name = "BIN\\FILE.DAT";
  m.data = "x";
  WriteFile(archive, archive_bytes({m}));
  EXPECT_EQ(Extract(archive.c_str(), "C:\\QUB13\\"), 1);
  EXPECT_EQ(events.front(), "create-path C:\\QUB13\\BIN\\FILE.DAT");

  events.clear();
  // With a null destination the member name is used alone, relative to the current directory. That
  // directory is process-wide, so it is put back before the checks.
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::filesystem::create_directory("BIN");
  EXPECT_EQ(Extract(archive.c_str(), nullptr), 1);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(events.front(), "create-path BIN\\FILE.DAT");
  EXPECT_EQ(out("BIN/FILE.DAT"), "x");
}

// Names that leave the destination, and names with a control character,
// which would add lines of their own to a list of the members.
TEST_F(ExtractTest, UnsafeNamesArePassedOverSilently) {
  // A ".." component is refused wherever it stands, even in A/../X, which would end up inside the
  // destination. 0x1F is the highest control character below the space.
  for (const char* name : {"..\\X", "\\X", "/X", "D:X", "c:\\X", "A\\..\\..\\X", "A/../X", "..",
                           "A\nB", "A\r\nB", "X\n", "\tX", "A\x1F", "\x01"}) {
    SCOPED_TRACE(name);
    events.clear();
    TestMember bad;
    bad.name = name;
    bad.data = "outside";
    TestMember next;
    next.name = "NEXT.DAT";
    next.data = "next";
    EXPECT_EQ(extract({bad, next}), 1);
    // A refused name does not even reach the create-path callback, which might otherwise make
    // directories for it.
    const std::vector<std::string> expected = {"create-path " + dest + "NEXT.DAT",
                                               "start NEXT.DAT 4 4"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(out("NEXT.DAT"), "next");
    EXPECT_EQ(GetSkippedCount(), 1u);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/../X"));
  // Counting the entries also catches a file created under some altered form of a refused name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
            2);  // test.ar_, NEXT.DAT
}

TEST_F(ExtractTest, SkippedCountIsOfTheLastExtract) {
  std::vector<TestMember> members(6);
  members[0].name = "FIRST.DAT";
  members[1].name = "NODIR\\LOST.DAT";  // cannot be created
  members[2].name = "..\\OUTSIDE.DAT";
  members[3].name = "TWO\nLINES";
  members[4].name = "METHOD.DAT";
  members[4].method = "-lh6-";
  members[5].name = "LAST.DAT";
  for (TestMember& m : members) m.data = "data of " + m.name;
  EXPECT_EQ(extract(members), 1);
  // Members 1 to 4 count: one that cannot be created, one outside the destination, one with a line
  // feed and one with an unknown method. The last counts although its empty file is left behind.
  EXPECT_EQ(GetSkippedCount(), 4u);
  EXPECT_EQ(out("FIRST.DAT"), members[0].data);
  EXPECT_EQ(out("LAST.DAT"), members[5].data);

  EXPECT_EQ(extract({members[0], members[5]}), 1);
  EXPECT_EQ(GetSkippedCount(), 0u);
}

TEST_F(ExtractTest, DotsInsideNamesAreNotParentComponents) {
  // The directory has to exist beforehand, since the create-path callback here makes none.
  std::filesystem::create_directory((dir / "A"));
  std::vector<TestMember> members(3);
  members[0].name = "..A";
  members[1].name = "A\\X..Y";
  members[2].name = "A\\...";
  // Each member holds its own name, so data written to the wrong file would show.
  for (TestMember& m : members) m.data = m.name;
  EXPECT_EQ(extract(members), 1);
  EXPECT_EQ(out("..A"), "..A");
  EXPECT_EQ(out("A/X..Y"), "A\\X..Y");
  EXPECT_EQ(out("A/..."), "A\\...");
}

TEST_F(ExtractTest, MemberToStandardOutput) {
  const TestMember m = compressed_member("to the console");
  WriteFile(archive, archive_bytes({m}));
  // Does by hand what Extract would do before it reaches a member: opens the global arcfile,
  // builds the CRC table and reads the header into the globals that extract_member works from.
  arcfile = fopen(archive.c_str(), "rb");
  make_crctable();
  ASSERT_EQ(read_member_header(), 1);
  ::testing::internal::CaptureStdout();
  // The 0 selects standard output. The destination is one that cannot be written to, and no
  // create-path event is expected, as no file is made.
  extract_member(0, "/nonexistent/");
  fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to the console");
  fclose(arcfile);
  const std::vector<std::string> expected = {
      "start A.TXT " + std::to_string(m.data.size() - 4) + " 14", "progress 100"};
  EXPECT_EQ(events, expected);
}

// ---- fatal reports: a line feed, the message, a line feed; exit status 8 ----

using ::testing::ExitedWithCode;

TEST_F(ExtractTest, MissingEndMarkerEndsAfterTheMembers) {
  TestMember m;
  m.data = "kept";
  WriteFile(archive, member_bytes(m));
  // The archive simply stops where the next header should begin, and that is reported like a
  // damaged header. The file written by the child process stays on disk, so the parent can check
  // it.
  EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
              ::testing::Eq("\nHeader sum error\n"));
  EXPECT_EQ(out("A.TXT"), "kept");
}

TEST_F(ExtractTest, DamagedHeadersEndWithHeaderSumError) {
  TestMember m;
  m.name = "NAME.TXT";
  m.data = "data";
  const std::string good = member_bytes(m);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string bad_sum = good;
  // Byte 1 of a header is its checksum; changing that alone leaves the summed bytes as they were.
  bad_sum[1] = static_cast<char>(bad_sum[1] + 1);
  std::string cut = good.substr(0, 20);
  // The name length runs into the CRC field; the checksum is made right.
  std::string long_name = good;
  // Raising the name length by one raises the byte sum by one, so the same step on the checksum
  // keeps it valid and the name length is the sole error.
  long_name[HDR_LEAD + HDR_NAMELEN] = static_cast<char>(long_name[HDR_LEAD + HDR_NAMELEN] + 1);
  long_name[1] = static_cast<char>(long_name[1] + 1);
  // H too small for the fixed fields.
  std::string tiny = "\x03";
  // The checksum of the three bytes that follow: 45 + 108 + 104 = 257, of which the byte keeps 1.
  // The sum is right, so the size of 3 is what must be refused.
  tiny += static_cast<char>('-' + 'l' + 'h');
  tiny += "-lh";
  // Where an end marker is appended, the report can come from the damage alone and not from a
  // missing marker.
  const std::vector<Case> cases = {
      {"checksum", bad_sum + '\0'},
      {"cut header", cut},
      {"only size byte", std::string(1, '\x20')},
      {"name past CRC", long_name + '\0'},
      {"header too short", tiny + '\0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(archive, c.bytes);
    EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                ::testing::Eq("\nHeader sum error\n"));
    // Counting reads the same headers, so it ends the process in the same way instead of returning
    // -1.
    EXPECT_EXIT(GetFileCount(archive.c_str()), ExitedWithCode(8),
                ::testing::Eq("\nHeader sum error\n"));
  }
}

TEST_F(ExtractTest, ShortDataEndsWithCantRead) {
  TestMember stored;
  stored.data = "0123456789";
  // Leaves 7 of the 10 data bytes that the header announces.
  const std::string cut_data = member_bytes(stored).substr(0, member_bytes(stored).size() - 3);
  TestMember ext;
  ext.extended = {"12345"};
  const std::string whole = member_bytes(ext);
  const std::string cut_chain = whole.substr(0, whole.size() - 1);  // last length byte missing
  for (const std::string& bytes : {cut_data, cut_chain}) {
    WriteFile(archive, bytes);
    EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                ::testing::Eq("\nCan't read\n"));
  }
}

// A damaged byte that still decodes: the member's data is written whole,
// fails its CRC and its file is removed; the files before it stay.
TEST_F(ExtractTest, DataThatFailsItsCrcEndsWithCrcError) {
  const std::string data = pattern_data(20000);
  TestMember stored;
  stored.data = data;
  stored.crc = reference_crc16(data);
  // Damaged after the CRC was taken, so the header still describes the intact data.
  stored.data[12345] ^= 0x01;
  TestMember packed = compressed_member(data);
  packed.data[5000] ^= 0x01;
  TestMember first;
  first.name = "FIRST.DAT";
  first.data = "first";
  TestMember next;
  next.name = "NEXT.DAT";
  for (const TestMember& damaged : {stored, packed}) {
    SCOPED_TRACE(damaged.method);
    WriteFile(archive, archive_bytes({first, damaged, next}));
    EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                ::testing::Eq("\nCRC error\n"));
    EXPECT_EQ(out("FIRST.DAT"), "first");
    EXPECT_FALSE(std::filesystem::exists(dir / "A.TXT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "NEXT.DAT"));
  }
}

TEST_F(ExtractTest, MemberCutShortByAbortIsNotChecked) {
  const std::string data = pattern_data(20000);
  TestMember m = compressed_member(data);
  // Makes the CRC wrong for the whole data too, so a check would end the process; a return value
  // of 1 shows that none was made.
  m.crc ^= 0x1234;
  abort_on_progress = true;
  EXPECT_EQ(extract({m}), 1);
  // The abort comes with the first progress report, after one chunk has been written.
  EXPECT_EQ(out("A.TXT"), data.substr(0, CHUNK_SIZE));
}

// A compressed member that claims more bytes than its data holds: once bits
// past the data are consumed, the extraction ends and the member's file,
// cut where the data gave out, is removed.
TEST_F(ExtractTest, CompressedDataUsedUpEndsWithCantRead) {
  TestMember huge;
  huge.method = "-lh5-";
  huge.data = std::string("\x00\x03\x00", 3);
  // Claims 4294967295 bytes from three bytes of data, so the extraction has to end on the data
  // running out and not on the size being reached.
  huge.origsize = 0xFFFFFFFF;
  const std::string data = pattern_data(20000);
  TestMember cut = compressed_member(data);
  // 12000 bytes are 96000 bits, some 10600 literals at nine bits each, so a chunk is already in
  // the file when the data ends. The size and CRC in the header stay those of the whole data.
  cut.data.resize(12000);  // 8192 bytes and some
  TestMember next;
  next.name = "NEXT.DAT";
  for (const TestMember& m : {huge, cut}) {
    WriteFile(archive, archive_bytes({m, next}));
    EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                ::testing::Eq("\nCan't read\n"));
    EXPECT_FALSE(std::filesystem::exists(dir / "A.TXT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "NEXT.DAT"));
  }
}

// The last code may end on any bit of the data's last byte; the look-ahead
// behind it is no overrun.
TEST_F(ExtractTest, StreamsEndingOnEveryBitOfTheirLastByteExtractWhole) {
  // Each nine-bit code moves the end of the stream by one bit within a byte, so 0 to 7 of them
  // reach all eight end positions.
  for (size_t nine_bit_codes = 0; nine_bit_codes < 8; nine_bit_codes++) {
    SCOPED_TRACE(nine_bit_codes);
    const std::string data =
        std::string(100, '\0') + std::string(nine_bit_codes, 'x');  // 0 has 8 bits
    const TestMember m = compressed_member(data);
    TestMember next;
    next.name = "NEXT.DAT";
    next.data = "next";
    EXPECT_EQ(extract({m, next}), 1);
    EXPECT_EQ(out("A.TXT"), data);
    EXPECT_EQ(out("NEXT.DAT"), "next");
  }
}

// The member's file is a link to a full disk; the link goes, the disk stays.
TEST_F(ExtractTest, FailedWriteEndsWithUnableToWrite) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Ten bytes wait in the stdio buffer, so their error shows up when the buffer is flushed; 20000
  // bytes fail during the write itself.
  for (size_t size : {10u, 20000u}) {  // buffered, and written at once
    TestMember m;
    m.name = "FULL";
    m.data = pattern_data(size);
    WriteFile(archive, archive_bytes({m}));
    // Creating a link that already exists throws, so the second round depends on the first having
    // removed it.
    std::filesystem::create_symlink("/dev/full", dir / "FULL");
    EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                ::testing::Eq("\nUnable to write\n"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "FULL"));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
}

// The error callback is told the message once the damaged member's file
// is gone; the members before it stay, no member after it is written.
void on_error(const char* message) {
  // Runs in the child process, so it reports through stderr, which EXPECT_EXIT compares; an entry
  // in events would not reach the parent.
  const bool gone = !std::filesystem::exists(error_dir + "A.TXT");
  std::fprintf(stderr, "told %s, A.TXT %s\n", message, gone ? "gone" : "there");
}

TEST_F(ExtractTest, FatalReportRemovesTheMemberBeingWrittenAndTellsTheCallback) {
  TestMember first;
  first.name = "FIRST.DAT";
  first.data = "first";
  TestMember next;
  next.name = "NEXT.DAT";
  const std::string data = pattern_data(20000);
  TestMember crc = compressed_member(data);
  crc.data[5000] ^= 0x01;
  // 10000 literals, then a block whose code-length count is out of range:
  // the first chunk is written before the second block is read.
  BlockWriter block(flat_char_lengths(), flat_pos_lengths());
  BitWriter w;
  block.header(w, 10000);
  for (size_t i = 0; i < 10000; i++) block.literal(w, static_cast<unsigned char>(data[i]));
  // The second block's header: 100 items, then the count that is refused. The 32 zero bits put
  // more data behind it, so it is not the end of the stream that is met there.
  w.put(BLOCK_SIZE_BITS, 100);
  w.put(NT_COUNT_BITS, 20);
  w.put(32, 0);
  // Keeps the size of 20000 in the header while the stream holds 10000 literals, which forces the
  // decoder on into the second block.
  TestMember bad_table = compressed_member(data);
  bad_table.data = w.finish();
  // The file is made before the extended headers are read; the archive
  // ends inside their chain.
  TestMember chained;
  chained.extended = {"12345"};
  const std::string chain = member_bytes(chained);
  struct Case {
    const char* message;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"CRC error", archive_bytes({first, crc, next})},
      {"Bad table", archive_bytes({first, bad_table, next})},
      {"Can't read", member_bytes(first) + chain.substr(0, chain.size() - 1)},
  };
  // Both must be set before EXPECT_EXIT, because the child process starts with the state the
  // parent has at that point.
  error_dir = dest;
  SetErrorNotifyFunc(on_error);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    WriteFile(archive, c.bytes);
    const std::string message = c.message;
    // The library's own report comes first, then the callback's line, which shows that the file
    // was removed before the callback was told.
    EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                ::testing::Eq("\n" + message + "\ntold " + message + ", A.TXT gone\n"));
    EXPECT_EQ(out("FIRST.DAT"), "first");
    EXPECT_FALSE(std::filesystem::exists(dir / "A.TXT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "NEXT.DAT"));
  }
}

}  // namespace
