// DirEntry, FILESTAT and DIR on the disk, in a scratch directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/os/hostfs.h"
#include "platform/tools/dir.h"
#include "platform/tools/direntry.h"
#include "platform/tools/filestat.h"
#include "tests/support/scratch.h"
#include "tests/support/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// Fixture giving each test its own scratch directory. The tests make their files with
// std::filesystem and name them to the classes under test through Host and Entry, so both views of
// one path are compared.
class ToolsFs : public ::testing::Test {
 protected:
  // An empty rel names the scratch directory itself.
  String Host(const std::string& rel = "") const {
    return String(HostForm(rel.empty() ? scratch_.path() : scratch_ / rel).c_str());
  }
  DirEntry Entry(const std::string& rel = "") const { return DirEntry(Host(rel), 0); }
  // The leading :: is needed below: inside the class the plain name finds this member, which takes
  // a size instead of the contents.
  void WriteFile(const std::string& rel, size_t bytes) const {
    ::WriteFile(scratch_ / rel, std::string(bytes, 'q'));
  }

  TempDir scratch_;
  // Initialised from scratch_, so it has to stay declared after it: members are built in the order
  // of their declaration.
  const fs::path root_ = scratch_.path();
};

TEST_F(ToolsFs, Exists) {
  WriteFile("f.dat", 3);
  fs::create_directory(root_ / "sub");
  EXPECT_TRUE(Entry().EXISTS());
  EXPECT_TRUE(Entry("f.dat").EXISTS());
  EXPECT_TRUE(Entry("sub").EXISTS());
  // A trailing backslash must not change which directory is meant.
  EXPECT_TRUE(DirEntry(String(Host("sub") + String("\\"))).EXISTS());
  EXPECT_FALSE(Entry("none").EXISTS());
  EXPECT_FALSE(Entry("none\\deeper").EXISTS());
}

TEST_F(ToolsFs, FileStatKindsAndSizes) {
  WriteFile("empty", 0);
  // 512 and 513 are one byte apart, so a size rounded to blocks of 512 would show up here.
  WriteFile("one.blk", 512);
  WriteFile("two.blk", 513);
  fs::create_directory(root_ / "sub");
  const struct {
    const char* name;
    unsigned kind;
    uint32_t size;
  } files[] = {{"empty", DIRENTRYKIND_FILE, 0},
               {"one.blk", DIRENTRYKIND_FILE, 512},
               {"two.blk", DIRENTRYKIND_FILE, 513}};
  for (const auto& f : files) {
    FILESTAT st(Entry(f.name));
    EXPECT_EQ(st.GetError(), TOOLS_ERR_NONE) << f.name;
    EXPECT_EQ(st.GetKind(), f.kind) << f.name;
    EXPECT_EQ(st.GetSize(), f.size) << f.name;
  }
  FILESTAT dir(Entry("sub"));
  EXPECT_EQ(dir.GetError(), TOOLS_ERR_NONE);
  EXPECT_EQ(dir.GetKind(), unsigned{DIRENTRYKIND_DIR});

  // A failed query must leave kind and size at 0, not only set the error, so that a caller testing
  // just the kind sees neither a file nor a directory.
  FILESTAT missing(Entry("none"));
  EXPECT_NE(missing.GetError(), TOOLS_ERR_NONE);
  EXPECT_EQ(missing.GetKind(), 0u);
  EXPECT_EQ(missing.GetSize(), 0u);
  FILESTAT invalid{DirEntry(String("a*b"))};
  EXPECT_NE(invalid.GetError(), TOOLS_ERR_NONE);
  EXPECT_EQ(invalid.GetSize(), 0u);
}

// The target directory is created through an entry "temp" below it.
TEST_F(ToolsFs, CreatePathMakesEveryLevelAboveTheEntry) {
  DirEntry target = Entry("a\\b\\c");
  DirEntry probe = target + DirEntry(String("temp"), 0);
  EXPECT_TRUE(probe.CREATEPATH());
  EXPECT_TRUE(fs::is_directory(root_ / "a" / "b" / "c"));
  EXPECT_FALSE(fs::exists(root_ / "a" / "b" / "c" / "temp"));
  // Levels that exist already count as success, so the call can be repeated.
  EXPECT_TRUE(probe.CREATEPATH()) << "everything there already";
}

TEST_F(ToolsFs, CreatePathForAMemberFile) {
  // Slash and backslash are mixed on purpose: both have to separate levels, or BIN and SAMPLES
  // would not become two nested directories.
  DirEntry member{String(Host() + String("\\BIN/SAMPLES\\demo.c"))};
  EXPECT_TRUE(member.CREATEPATH());
  EXPECT_TRUE(fs::is_directory(root_ / "BIN" / "SAMPLES"));
  EXPECT_FALSE(fs::exists(root_ / "BIN" / "SAMPLES" / "demo.c"));
  EXPECT_TRUE(Entry("top.txt").CREATEPATH()) << "the parent exists";
}

TEST_F(ToolsFs, CreatePathFailsBelowAFile) {
  WriteFile("file", 1);
  EXPECT_FALSE(Entry("file\\dir\\temp").CREATEPATH());
  // Here the only parent is "file", which exists but is no directory: a mere test for existence
  // would wrongly succeed.
  EXPECT_FALSE(Entry("file\\temp").CREATEPATH());
  EXPECT_FALSE(fs::exists(root_ / "file" / "dir"));
}

TEST_F(ToolsFs, Kill) {
  WriteFile("part.a01", 10);
  fs::create_directory(root_ / "emptydir");
  fs::create_directory(root_ / "full");
  WriteFile("full/x", 1);
  EXPECT_EQ(Entry("part.a01").KILL(), uint32_t{TOOLS_ERR_NONE});
  EXPECT_FALSE(fs::exists(root_ / "part.a01"));
  EXPECT_EQ(Entry("emptydir").KILL(), uint32_t{TOOLS_ERR_NONE});
  EXPECT_FALSE(fs::exists(root_ / "emptydir"));
  // KILL does not work recursively: a directory with contents is refused, and the file in it must
  // survive the attempt.
  EXPECT_NE(Entry("full").KILL(), uint32_t{TOOLS_ERR_NONE});
  EXPECT_TRUE(fs::exists(root_ / "full" / "x"));
  EXPECT_NE(Entry("none").KILL(), uint32_t{TOOLS_ERR_NONE});
}

// Counting the entries of a directory as the target directory check does:
// everything but what becomes "." or ".." relative to the directory.
uint32_t CountOrdinary(const DirEntry& dir) {
  // Starts from the full count and takes one off for each special entry. An empty directory lists
  // 2 entries, both become special, and the result is 0.
  DIR listing(dir, DIRENTRYKIND_FILE | DIRENTRYKIND_DIR);
  uint32_t n = listing.COUNT();
  for (uint32_t i = 0; i < listing.COUNT(); ++i) {
    // A copy, because TOREL changes the entry in place.
    DirEntry e = listing[i];
    // Straight from the listing even "." and ".." carry the normal flag; just the conversion by
    // TOREL tells them apart, so it has to come before the test below.
    EXPECT_EQ(e.DIRENTRYFLAG(), DIRENTRY_NORMAL);
    e.TOREL(dir);
    if (e.DIRENTRYFLAG() != DIRENTRY_NORMAL) --n;
  }
  return n;
}

TEST_F(ToolsFs, ListingOfAnEmptyDirectoryHoldsDotAndDotDot) {
  DIR listing(Entry(), DIRENTRYKIND_FILE | DIRENTRYKIND_DIR);
  ASSERT_EQ(listing.COUNT(), 2u);
  // A set, so the test does not depend on the order in which the two entries are listed.
  std::set<DirEntryFlag> flags;
  for (uint32_t i = 0; i < listing.COUNT(); ++i) {
    DirEntry e = listing[i];
    ASSERT_TRUE(e.TOREL(Entry()));
    flags.insert(e.DIRENTRYFLAG());
  }
  EXPECT_EQ(flags, (std::set<DirEntryFlag>{DIRENTRY_CURRENT, DIRENTRY_PARENT}));
  EXPECT_EQ(CountOrdinary(Entry()), 0u);
  // The same directory written with a trailing backslash: TOREL must still recognise both special
  // entries, or they would be counted.
  EXPECT_EQ(CountOrdinary(DirEntry(String(Host() + String("\\")))), 0u);
}

TEST_F(ToolsFs, ListingCountsHiddenFilesAndSelectsKinds) {
  WriteFile(".hidden", 0);
  EXPECT_EQ(CountOrdinary(Entry()), 1u);
  fs::create_directory(root_ / "sub");
  WriteFile("a.txt", 2);
  // A file without write permission is still an entry: .hidden, sub and a.txt make 3.
  fs::permissions(root_ / "a.txt", fs::perms::owner_read);
  EXPECT_EQ(CountOrdinary(Entry()), 3u);

  std::set<std::string> files, dirs;
  DIR fileList(Entry(), DIRENTRYKIND_FILE);
  for (uint32_t i = 0; i < fileList.COUNT(); ++i) files.insert(fileList[i].GETNAME().GetStr());
  // "." and ".." belong to the directory kind, so they appear here and not in the list of files.
  DIR dirList(Entry(), DIRENTRYKIND_DIR);
  for (uint32_t i = 0; i < dirList.COUNT(); ++i) dirs.insert(dirList[i].GETNAME().GetStr());
  EXPECT_EQ(files, (std::set<std::string>{".hidden", "a.txt"}));
  EXPECT_EQ(dirs, (std::set<std::string>{".", "..", "sub"}));
}

// Entries that a host path made from their names cannot stat: each is
// listed, of the kind Linux gives it, so none is passed over as if the
// directory held nothing.
TEST_F(ToolsFs, ListingHoldsEntriesThatFileStatCannotTell) {
  fs::create_directory(root_ / "odd");
  // The link's target does not exist, so a stat that follows the link fails although the entry is
  // there.
  fs::create_symlink("nowhere", root_ / "odd/dangling");
  // On Linux a backslash is an ordinary character of a name. Read as a host path, this one file
  // would be "b" inside a directory "a".
  WriteFile("odd/a\\b", 1);
  fs::create_directory(root_ / "odd/c\\d");

  std::set<std::string> files, dirs;
  DIR fileList(Entry("odd"), DIRENTRYKIND_FILE);
  EXPECT_EQ(fileList.GetError(), uint32_t{TOOLS_ERR_NONE});
  for (uint32_t i = 0; i < fileList.COUNT(); ++i) {
    files.insert(fileList[i].GETNAME().GetStr());
    EXPECT_EQ(FILESTAT(fileList[i]).GetKind(), 0u) << fileList[i].GETNAME().GetStr();
  }
  DIR dirList(Entry("odd"), DIRENTRYKIND_DIR);
  for (uint32_t i = 0; i < dirList.COUNT(); ++i) dirs.insert(dirList[i].GETNAME().GetStr());
  EXPECT_EQ(files, (std::set<std::string>{"dangling", "a\\b"}));
  EXPECT_EQ(dirs, (std::set<std::string>{".", "..", "c\\d"}));
  // Five entries are listed in all; without "." and ".." three remain.
  EXPECT_EQ(CountOrdinary(Entry("odd")), 3u);
}

TEST_F(ToolsFs, ListingOfWhatIsNoDirectoryFails) {
  WriteFile("f", 1);
  // A plain file, a missing name and a wildcard: each must give an error as well as a count of 0,
  // since the count alone would look like an empty listing.
  for (const DirEntry& entry : {Entry("f"), Entry("none"), DirEntry(String("?"))}) {
    const DIR listing(entry, 3);
    EXPECT_EQ(listing.COUNT(), 0u) << entry.GETFULL().GetStr();
    EXPECT_NE(listing.GetError(), uint32_t{TOOLS_ERR_NONE}) << entry.GETFULL().GetStr();
  }
}

// A directory that holds a file but cannot be read (write and search
// permission only), as a user that the mode bits bind.
TEST_F(ToolsFs, ListingOfADirectoryThatCannotBeReadFails) {
  WriteFile("locked/old.txt", 1);
  // The other user has to pass through the scratch directory to reach "locked".
  fs::permissions(root_, fs::perms(0755));
  fs::permissions(root_ / "locked", fs::perms(0333));
  {
    // Lives in a block of its own, so that it is gone before the permissions are set back below.
    ScopedUnprivilegedUser user;
    if (!user.Bound()) GTEST_SKIP() << user.Reason();
    // Asking for the kind needs no read permission on the directory itself, so it still works;
    // only the listing fails.
    EXPECT_TRUE(FILESTAT(Entry("locked")).GetKind() & DIRENTRYKIND_DIR);
    const DIR listing(Entry("locked"), DIRENTRYKIND_FILE | DIRENTRYKIND_DIR);
    EXPECT_EQ(listing.GetError(), uint32_t{TOOLS_ERR_FAILED});
    EXPECT_EQ(listing.COUNT(), 0u);
  }
  fs::permissions(root_ / "locked", fs::perms(0755));  // so that it can be removed
}

// Drive C mapped into the scratch directory.
class ToolsDrive : public ToolsFs {
 protected:
  // Keeps the old value of the variable before replacing it. When the mapping does not take effect
  // the test body is skipped, but TearDown still runs and restores the variable.
  void SetUp() override {
    const char* old = std::getenv("OS2_DRIVE_C");
    if (old) saved_ = old;
    had_ = old != nullptr;
    setenv("OS2_DRIVE_C", root_.c_str(), 1);
    std::string dir;
    if (!HostDriveDirectory('C', dir) || fs::path(dir) != root_)
      GTEST_SKIP() << "drive letters are not mapped by the host file functions";
  }
  // The environment belongs to the whole process, so later tests would otherwise see a drive C in
  // a removed directory.
  void TearDown() override {
    if (had_)
      setenv("OS2_DRIVE_C", saved_.c_str(), 1);
    else
      unsetenv("OS2_DRIVE_C");
  }
  std::string saved_;
  // Tells a variable that was not set from one set to an empty text; saved_ is empty in both
  // cases.
  bool had_ = false;
};

TEST_F(ToolsDrive, DefaultTargetDirectoryIsCreatedOnDriveC) {
  DirEntry installPath(String("C:\\QUB13\\"), 0);
  EXPECT_FALSE(installPath.EXISTS());
  EXPECT_TRUE((installPath + DirEntry(String("temp"), 0)).CREATEPATH());
  EXPECT_TRUE(fs::is_directory(root_ / "QUB13"));
  EXPECT_FALSE(fs::exists(root_ / "QUB13" / "temp"));
  EXPECT_TRUE(installPath.EXISTS());
  EXPECT_EQ(FILESTAT(installPath).GetKind(), unsigned{DIRENTRYKIND_DIR});
  EXPECT_EQ(CountOrdinary(installPath), 0u);
  // A lower-case letter names the same drive.
  EXPECT_TRUE(DirEntry(String("c:\\")).EXISTS());
}

// Drive C is a directory inside the scratch directory, so that what lies
// beside it can be watched.
TEST_F(ToolsDrive, DotDotNeverLeavesTheDrive) {
  const fs::path drive = root_ / "drive";
  fs::create_directory(drive);
  // Replaces the mapping made by SetUp; TearDown still restores the value from before the test.
  setenv("OS2_DRIVE_C", drive.c_str(), 1);
  WriteFile("outside.txt", 4);
  fs::create_directory(root_ / "sibling");

  EXPECT_STREQ(DirEntry(String("C:\\..\\..\\tmp")).GETFULL(), "C:\\tmp");
  // Were ".." followed on the host, this would find root_/outside.txt. Held at the drive's root,
  // it means C:\outside.txt, which does not exist.
  EXPECT_FALSE(DirEntry(String("C:\\..\\outside.txt")).EXISTS());
  EXPECT_NE(DirEntry(String("C:\\..\\outside.txt")).KILL(), uint32_t{TOOLS_ERR_NONE});
  EXPECT_NE(DirEntry(String("C:\\..\\..\\sibling")).KILL(), uint32_t{TOOLS_ERR_NONE});
  EXPECT_TRUE(fs::exists(root_ / "outside.txt"));
  EXPECT_TRUE(fs::exists(root_ / "sibling"));

  // Step by step: two ".." stay at the root, QUB13 is entered and left, the next ".." stays at the
  // root, and C:\made\QUB13 remains.
  DirEntry target(String("C:\\..\\..\\QUB13\\..\\..\\made\\QUB13"), 0);
  EXPECT_TRUE((target + DirEntry(String("temp"), 0)).CREATEPATH());
  EXPECT_TRUE(fs::is_directory(drive / "made" / "QUB13"));
  EXPECT_FALSE(fs::exists(root_ / "made"));
  EXPECT_TRUE(target.EXISTS());

  WriteFile("drive/inside.txt", 1);
  // The first ".." leaves made for the root and the second stays there, so the file removed is
  // C:\inside.txt.
  EXPECT_EQ(DirEntry(String("C:\\made\\..\\..\\inside.txt")).KILL(), uint32_t{TOOLS_ERR_NONE});
  EXPECT_FALSE(fs::exists(drive / "inside.txt"));

  std::set<std::string> names;
  DIR listing(DirEntry(String("C:\\..")), DIRENTRYKIND_FILE | DIRENTRYKIND_DIR);
  for (uint32_t i = 0; i < listing.COUNT(); ++i) names.insert(listing[i].GETNAME().GetStr());
  EXPECT_EQ(names, (std::set<std::string>{".", "..", "made"}));
  // The listing's ".." of the drive's root is the root again.
  for (uint32_t i = 0; i < listing.COUNT(); ++i)
    EXPECT_EQ(FILESTAT(listing[i]).GetKind(), unsigned{DIRENTRYKIND_DIR});
  // The path comes down to C:\made, whose one ordinary entry is QUB13.
  EXPECT_EQ(CountOrdinary(DirEntry(String("C:\\..\\made\\QUB13\\.."))), 1u);
}

TEST_F(ToolsDrive, UnmappedDriveHoldsNothing) {
  // A mapping inherited from the environment would make drive Q exist.
  unsetenv("OS2_DRIVE_Q");
  DirEntry q(String("Q:\\QUB13\\temp"), 0);
  EXPECT_FALSE(DirEntry(String("Q:\\")).EXISTS());
  EXPECT_FALSE(q.CREATEPATH());
}

}  // namespace
