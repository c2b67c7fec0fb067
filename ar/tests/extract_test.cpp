// Extract, GetFileCount and extract_member on hand-built archives: callbacks,
// stored and compressed members, passed-over members and fatal reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ar/arlib.h"
#include "ar/tests/archive_builder.h"
#include "tests/support/scratch.h"
#include "ar/tests/stream_writer.h"

namespace {

std::vector<std::string> events;
bool abort_on_start;

void on_create_path(const char* path)
{
    events.push_back("create-path " + std::string(path));
}

void on_start(char* name, unsigned long compressed, unsigned long size)
{
    events.push_back("start " + std::string(name) + " " + std::to_string(compressed) + " " +
                     std::to_string(size));
    if (abort_on_start)
        Abort();
}

void on_progress(int percent)
{
    events.push_back("progress " + std::to_string(percent));
}

std::vector<std::string> progress_events()
{
    std::vector<std::string> p;
    for (const std::string& e : events)
        if (e.rfind("progress ", 0) == 0)
            p.push_back(e);
    return p;
}

// An lh5 stream of one block that holds data as literals.
std::string literal_stream(const std::string& data)
{
    BlockWriter block(flat_char_lengths(), flat_pos_lengths());
    BitWriter w;
    block.header(w, static_cast<unsigned int>(data.size()));
    for (unsigned char c : data)
        block.literal(w, c);
    return w.finish();
}

std::string pattern_data(size_t n)
{
    std::string s(n, '\0');
    uint32_t x = 12345;
    for (char& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 23);
    }
    return s;
}

class ExtractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        abort_on_start = false;
        SetCreatePathCallbackFunc(on_create_path);
        SetStartNotifyFunc(on_start);
        SetProgressNotifyFunc(on_progress);
        dest = dir.path() + "/";
        archive = (dir / "test.ar_");
    }
    void TearDown() override
    {
        SetCreatePathCallbackFunc(nullptr);
        SetStartNotifyFunc(nullptr);
        SetProgressNotifyFunc(nullptr);
    }
    int extract(const std::vector<MemberSpec>& members)
    {
        WriteFile(archive, archive_bytes(members));
        return Extract(archive.c_str(), dest.c_str());
    }
    std::string out(const std::string& name) const { return ReadFile((dir / name)); }

    TempDir dir;
    std::string dest;
    std::string archive;
};

TEST_F(ExtractTest, ArchiveOfOnlyTheEndMarker)
{
    EXPECT_EQ(extract({}), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(GetFileCount(archive.c_str()), 0);
}

TEST_F(ExtractTest, ArchiveThatCannotBeOpened)
{
    const std::string missing = (dir / "missing.ar_");
    EXPECT_EQ(Extract(missing.c_str(), dest.c_str()), 0);
    EXPECT_EQ(GetFileCount(missing.c_str()), -1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ExtractTest, StoredMembersAreCopiedWithoutProgress)
{
    MemberSpec empty;
    empty.name = "EMPTY.DAT";
    MemberSpec data;
    data.name = "DATA.DAT";
    data.data = pattern_data(20000);
    EXPECT_EQ(extract({empty, data}), 1);
    EXPECT_TRUE(std::filesystem::exists((dir / "EMPTY.DAT")));
    EXPECT_EQ(out("EMPTY.DAT"), "");
    EXPECT_EQ(out("DATA.DAT"), data.data);
    const std::vector<std::string> expected = {
        "create-path " + dest + "EMPTY.DAT", "start EMPTY.DAT 0 0",
        "create-path " + dest + "DATA.DAT", "start DATA.DAT 20000 20000"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(GetFileCount(archive.c_str()), 2);
}

TEST_F(ExtractTest, CompressedMemberReportsRisingProgressPerChunk)
{
    MemberSpec m;
    m.method = "-lh5-";
    const std::string data = pattern_data(20000);
    m.data = literal_stream(data);
    m.origsize = 20000;
    EXPECT_EQ(extract({m}), 1);
    EXPECT_EQ(out("A.TXT"), data);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[1], "start A.TXT " + std::to_string(m.data.size() - 4) + " 20000");
    const std::vector<std::string> progress = progress_events();
    ASSERT_GE(progress.size(), 1u);
    ASSERT_LE(progress.size(), 3u);
    EXPECT_EQ(progress.back(), "progress 100");
    for (size_t i = 1; i < progress.size(); i++)
        EXPECT_LT(std::stoi(progress[i - 1].substr(9)), std::stoi(progress[i].substr(9)));
}

TEST_F(ExtractTest, StartCallbackGetsWhatTheDecoderLeft)
{
    // Data of three bytes: the decoder's start takes them all (then zero bits).
    MemberSpec m;
    m.method = "-lh5-";
    m.data = std::string("\x00\x03\x00", 3);  // block of 3 symbols; the rest reads as zeros
    m.origsize = 3;
    MemberSpec next;
    next.name = "NEXT";
    next.data = "n";
    EXPECT_EQ(extract({m, next}), 1);
    EXPECT_EQ(events[1], "start A.TXT 0 3");
    EXPECT_EQ(out("A.TXT"), std::string(3, '\0'));
    EXPECT_EQ(out("NEXT"), "n");
}

TEST(ProgressPercent, IsTruncatedExtendedPrecision)
{
    EXPECT_EQ(progress_percent(100, 71), 29);
    EXPECT_EQ(progress_percent(100, 47), 52);
    EXPECT_EQ(progress_percent(100, 0), 100);
    EXPECT_EQ(progress_percent(3, 2), 33);
    EXPECT_EQ(progress_percent(4000000000u, 0), 100);
}

TEST_F(ExtractTest, MemberWhoseFileCannotBeCreatedIsPassedOver)
{
    MemberSpec lost;
    lost.name = "NODIR\\LOST.DAT";
    lost.method = "-lh5-";
    lost.data = literal_stream("lost data");
    lost.origsize = 9;
    lost.extended = {"abc"};
    MemberSpec next;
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
        if (with_callback)
            expected.insert(expected.begin(), "create-path " + dest + "NODIR\\LOST.DAT");
        else
            expected.erase(expected.begin());
        EXPECT_EQ(events, expected);
    }
}

TEST_F(ExtractTest, AbortFromStartCallbackStopsBeforeAnyData)
{
    MemberSpec first;
    first.name = "FIRST.DAT";
    first.data = "first";
    // No header is read after the abort, so damage behind the member is never seen.
    WriteFile(archive, member_bytes(first) + "\x30garbage");
    abort_on_start = true;
    EXPECT_EQ(Extract(archive.c_str(), dest.c_str()), 1);
    EXPECT_TRUE(std::filesystem::exists((dir / "FIRST.DAT")));
    EXPECT_EQ(out("FIRST.DAT"), "");
    EXPECT_EQ(events.size(), 2u);

    // The flag is cleared by the next Extract.
    abort_on_start = false;
    events.clear();
    EXPECT_EQ(extract({first}), 1);
    EXPECT_EQ(out("FIRST.DAT"), "first");
}

TEST_F(ExtractTest, AbortOutsideAnExtractionHasNoEffect)
{
    MemberSpec m;
    m.data = "data";
    Abort();
    EXPECT_EQ(extract({m}), 1);
    EXPECT_EQ(out("A.TXT"), "data");
}

TEST_F(ExtractTest, UnknownMethodsLeaveAnEmptyFile)
{
    for (const char* method : {"-lh1-", "-LH5-", "-lh5 ", "-lz5-", "xlh0-", "-lh6-"}) {
        SCOPED_TRACE(method);
        events.clear();
        MemberSpec bad;
        bad.method = method;
        bad.name = "BAD.DAT";
        bad.data = "some data";
        MemberSpec next;
        next.name = "NEXT.DAT";
        next.data = "next";
        EXPECT_EQ(extract({bad, next}), 1);
        EXPECT_TRUE(std::filesystem::exists((dir / "BAD.DAT")));
        EXPECT_EQ(out("BAD.DAT"), "");
        EXPECT_EQ(out("NEXT.DAT"), "next");
        const std::vector<std::string> expected = {"create-path " + dest + "BAD.DAT",
                                                   "create-path " + dest + "NEXT.DAT",
                                                   "start NEXT.DAT 4 4"};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(ExtractTest, ExtendedHeadersAreSkipped)
{
    MemberSpec m;
    m.data = "the data follows the extended headers";
    m.extended = {"12345", "abc"};  // lengths 7 and 5
    MemberSpec next;
    next.name = "NEXT.DAT";
    next.data = "next";
    EXPECT_EQ(extract({m, next}), 1);
    EXPECT_EQ(out("A.TXT"), m.data);
    EXPECT_EQ(out("NEXT.DAT"), "next");
    EXPECT_EQ(events[1], "start A.TXT " + std::to_string(m.data.size()) + " " +
                             std::to_string(m.data.size()));
    EXPECT_EQ(GetFileCount(archive.c_str()), 2);
}

TEST_F(ExtractTest, CreatePathIsDestinationFollowedByName)
{
    ScopedEnv env;
    env.Set("OS2_DRIVE_C", dir.path());
    MemberSpec m;
    m.name = "BIN\\FILE.DAT";
    m.data = "x";
    WriteFile(archive, archive_bytes({m}));
    EXPECT_EQ(Extract(archive.c_str(), "C:\\QUB13\\"), 1);
    EXPECT_EQ(events.front(), "create-path C:\\QUB13\\BIN\\FILE.DAT");

    events.clear();
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directory("BIN");
    EXPECT_EQ(Extract(archive.c_str(), nullptr), 1);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(events.front(), "create-path BIN\\FILE.DAT");
    EXPECT_EQ(out("BIN/FILE.DAT"), "x");
}

TEST_F(ExtractTest, NamesOutsideTheDestinationArePassedOverSilently)
{
    for (const char* name : {"..\\X", "\\X", "/X", "D:X", "c:\\X", "A\\..\\..\\X", "A/../X", ".."}) {
        SCOPED_TRACE(name);
        events.clear();
        MemberSpec bad;
        bad.name = name;
        bad.data = "outside";
        MemberSpec next;
        next.name = "NEXT.DAT";
        next.data = "next";
        EXPECT_EQ(extract({bad, next}), 1);
        const std::vector<std::string> expected = {"create-path " + dest + "NEXT.DAT",
                                                   "start NEXT.DAT 4 4"};
        EXPECT_EQ(events, expected);
        EXPECT_EQ(out("NEXT.DAT"), "next");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/../X"));
}

TEST_F(ExtractTest, DotsInsideNamesAreNotParentComponents)
{
    std::filesystem::create_directory((dir / "A"));
    std::vector<MemberSpec> members(3);
    members[0].name = "..A";
    members[1].name = "A\\X..Y";
    members[2].name = "A\\...";
    for (MemberSpec& m : members)
        m.data = m.name;
    EXPECT_EQ(extract(members), 1);
    EXPECT_EQ(out("..A"), "..A");
    EXPECT_EQ(out("A/X..Y"), "A\\X..Y");
    EXPECT_EQ(out("A/..."), "A\\...");
}

TEST_F(ExtractTest, MemberToStandardOutput)
{
    MemberSpec m;
    m.method = "-lh5-";
    m.data = literal_stream("to the console");
    m.origsize = 14;
    WriteFile(archive, archive_bytes({m}));
    arcfile = fopen(archive.c_str(), "rb");
    make_crctable();
    ASSERT_EQ(read_member_header(), 1);
    ::testing::internal::CaptureStdout();
    extract_member(0, "/nonexistent/");
    fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to the console");
    fclose(arcfile);
    const std::vector<std::string> expected = {"start A.TXT " + std::to_string(m.data.size() - 4) + " 14",
                                               "progress 100"};
    EXPECT_EQ(events, expected);
}

// ---- fatal reports: a line feed, the message, a line feed; exit status 8 ----

using ::testing::ExitedWithCode;

TEST_F(ExtractTest, MissingEndMarkerEndsAfterTheMembers)
{
    MemberSpec m;
    m.data = "kept";
    WriteFile(archive, member_bytes(m));
    EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                ::testing::Eq("\nHeader sum error\n"));
    EXPECT_EQ(out("A.TXT"), "kept");
}

TEST_F(ExtractTest, DamagedHeadersEndWithHeaderSumError)
{
    MemberSpec m;
    m.name = "NAME.TXT";
    m.data = "data";
    const std::string good = member_bytes(m);
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string bad_sum = good;
    bad_sum[1] = static_cast<char>(bad_sum[1] + 1);
    std::string cut = good.substr(0, 20);
    // The name length runs into the CRC field; the checksum is made right.
    std::string long_name = good;
    long_name[2 + HDR_NAMELEN] = static_cast<char>(long_name[2 + HDR_NAMELEN] + 1);
    long_name[1] = static_cast<char>(long_name[1] + 1);
    // H too small for the fixed fields.
    std::string tiny = "\x03";
    tiny += static_cast<char>('-' + 'l' + 'h');
    tiny += "-lh";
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
        EXPECT_EXIT(GetFileCount(archive.c_str()), ExitedWithCode(8),
                    ::testing::Eq("\nHeader sum error\n"));
    }
}

TEST_F(ExtractTest, ShortDataEndsWithCantRead)
{
    MemberSpec stored;
    stored.data = "0123456789";
    const std::string cut_data = member_bytes(stored).substr(0, member_bytes(stored).size() - 3);
    MemberSpec ext;
    ext.extended = {"12345"};
    const std::string whole = member_bytes(ext);
    const std::string cut_chain = whole.substr(0, whole.size() - 1);  // last length byte missing
    for (const std::string& bytes : {cut_data, cut_chain}) {
        WriteFile(archive, bytes);
        EXPECT_EXIT(Extract(archive.c_str(), dest.c_str()), ExitedWithCode(8),
                    ::testing::Eq("\nCan't read\n"));
    }
}

TEST_F(ExtractTest, FailedWriteEndsWithUnableToWrite)
{
    for (size_t size : {10u, 20000u}) {  // buffered, and written at once
        MemberSpec m;
        m.name = "full";
        m.data = pattern_data(size);
        WriteFile(archive, archive_bytes({m}));
        EXPECT_EXIT(Extract(archive.c_str(), "/dev/"), ExitedWithCode(8),
                    ::testing::Eq("\nUnable to write\n"));
    }
}

}  // namespace
