// Host-form paths: drives, separators, case-insensitive resolution and the
// way back to host form.
#include "platform/os/hostfs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/os/tests/drive_fixture.h"

namespace fs = std::filesystem;

namespace {

// The entries of a host directory, sorted, each directory's name followed by
// a slash; a last entry "<incomplete>" when it could not be listed to its end.
std::vector<std::string> Listing(const char* path) {
  std::vector<HostDirEntry> entries;
  const bool complete = host_list_dir(path, entries);
  std::vector<std::string> names;
  for (const HostDirEntry& e : entries) names.push_back(e.name + (e.is_dir ? "/" : ""));
  // Sorting comes before the marker is added, since "<" sorts ahead of letters and the marker
  // would otherwise not stay last. Entries read before a failure are kept in the result.
  std::sort(names.begin(), names.end());
  if (!complete) names.push_back("<incomplete>");
  return names;
}

}  // namespace

using HostPathTest = DriveTest;

TEST_F(HostPathTest, DriveLettersMapThroughTheEnvironment) {
  TempDir d;
  env_.Set("OS2_DRIVE_D", d.path());
  EXPECT_EQ(Linux("C:\\QUB13\\BIN"), root_ / "QUB13/BIN");
  EXPECT_EQ(Linux("c:\\QUB13"), root_ / "QUB13");
  EXPECT_EQ(Linux("C:"), root_.path());
  EXPECT_EQ(Linux("C:\\"), root_.path());
  // Without a separator after the colon the name still starts at the drive's directory; the
  // working directory plays no part.
  EXPECT_EQ(Linux("C:FILE"), root_ / "FILE");
  EXPECT_EQ(Linux("d:\\x"), d / "x");
  EXPECT_EQ(Linux("E:\\x"), "<unmapped>");
  EXPECT_EQ(Linux("z:"), "<unmapped>");
}

// The fallback to HOME belongs to C alone: D without its variable stays unmapped, and a character
// that is not a letter is refused.
TEST_F(HostPathTest, UnsetDriveCIsTheHomeDirectory) {
  TempDir home;
  env_.Unset("OS2_DRIVE_C");
  env_.Set("HOME", home.path());
  EXPECT_EQ(Linux("C:\\TEMP"), home / "TEMP");
  std::string dir;
  ASSERT_TRUE(HostDriveDirectory('c', dir));
  EXPECT_EQ(dir, home.path());
  EXPECT_FALSE(HostDriveDirectory('D', dir));
  EXPECT_FALSE(HostDriveDirectory('1', dir));
}

TEST_F(HostPathTest, NothingExistsOrCanBeCreatedOnAnUnmappedDrive) {
  HostFileStat st;
  EXPECT_FALSE(host_stat("Q:\\", st));
  EXPECT_EQ(host_access("Q:\\", 0), -1);
  EXPECT_EQ(host_fopen("Q:\\FILE.TXT", "wb"), nullptr);
  // errno has to be checked right after the call that set it, before the next host call can change
  // it.
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(host_fopen("Q:\\FILE.TXT", "w"), nullptr);
  EXPECT_EQ(host_mkdir("Q:\\DIR"), -1);
  EXPECT_EQ(host_remove("Q:\\FILE.TXT"), -1);
  EXPECT_EQ(host_rmdir("Q:\\DIR"), -1);
  EXPECT_EQ(Listing("Q:\\"), std::vector<std::string>{"<incomplete>"});
}

TEST_F(HostPathTest, BothSeparatorsAndRootedAndRelativePaths) {
  EXPECT_EQ(Linux("C:/A/B"), root_ / "A/B");
  // Doubled and mixed separators count as one, and a trailing one is dropped.
  EXPECT_EQ(Linux("C:\\A/B\\\\C\\"), root_ / "A/B/C");
  // A path that starts with a separator but has no drive letter begins at the Linux root, not at
  // drive C.
  EXPECT_EQ(Linux("\\tmp\\x"), "/tmp/x");
  EXPECT_EQ(Linux("/tmp/x"), "/tmp/x");
  EXPECT_EQ(Linux("\\"), "/");
  ASSERT_EQ(chdir(root_.path().c_str()), 0);
  // Nothing of that name exists yet, so the spelling is kept as given. Once the file is written,
  // the same host path takes the case found on disk.
  EXPECT_EQ(Linux("BIN\\FILE.DAT"), "BIN/FILE.DAT");
  WriteFile(root_ / "Bin/File.Dat", "x");
  EXPECT_EQ(Linux("BIN\\FILE.DAT"), "Bin/File.Dat");
  HostFileStat st;
  EXPECT_TRUE(host_stat("bin\\file.dat", st));
  EXPECT_EQ(host_access("BIN", 0), 0);
}

// The steps are worked out on the text alone, so A and B need not exist. In C:\A\..\..\..\B\.\C
// the first step back cancels A, the next two stop at the drive's directory, and B/C remains.
TEST_F(HostPathTest, DotDotIsResolvedByItsTextAndStopsAtTheRoot) {
  const struct {
    const char* host;
    std::string linux_path;
  } cases[] = {
      {"C:\\..\\..\\tmp", root_ / "tmp"},
      {"C:..", root_.path()},
      {"c:\\A\\..\\B", root_ / "B"},
      {"C:\\A\\..\\..\\..\\B\\.\\C", root_ / "B/C"},
      {"C:\\A\\B\\..", root_ / "A"},
      {"C:/A/./../../x/", root_ / "x"},
      {"\\..\\x", "/x"},
      {"/tmp/../../..", "/"},
      {"\\tmp\\.\\x\\..", "/tmp"},
      // Relative paths keep their leading steps: they are the current
      // directory's.
      {"..\\x", "../x"},
      {"A\\..\\..\\x", "../x"},
      {"A\\..", "."},
      {".", "."},
      {"..\\..", "../.."},
  };
  for (const auto& c : cases) EXPECT_EQ(Linux(c.host), c.linux_path) << c.host;
}

// Drive C is a directory inside the scratch directory, so that what lies
// beside it can be watched.
TEST_F(HostPathTest, NoFileFunctionLeavesTheDrivesDirectory) {
  const std::string drive = root_ / "drive";
  ASSERT_EQ(mkdir(drive.c_str(), 0777), 0);
  env_.Set("OS2_DRIVE_C", drive);
  WriteFile(root_ / "outside", "keep");

  HostFileStat st;
  // The path shortens to C:\outside, which does not exist inside the drive, so each of these calls
  // must fail and leave the watched file alone.
  EXPECT_FALSE(host_stat("C:\\..\\outside", st));
  EXPECT_EQ(host_access("C:\\..\\outside", 0), -1);
  EXPECT_EQ(host_fopen("C:\\..\\outside", "rb"), nullptr);
  EXPECT_EQ(host_remove("C:\\..\\outside"), -1);
  EXPECT_EQ(ReadFile(root_ / "outside"), "keep");

  // Creating works, but the surplus steps are dropped, so the file lands in the drive's directory
  // and not beside it.
  FILE* f = host_fopen("C:\\..\\..\\made.txt", "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_TRUE(fs::exists(drive + "/made.txt"));
  EXPECT_FALSE(fs::exists(root_ / "made.txt"));
  ASSERT_EQ(host_mkdir("C:\\..\\DIR"), 0);
  EXPECT_TRUE(fs::is_directory(drive + "/DIR"));
  // This path shortens to C:\DIR, the directory just made.
  EXPECT_EQ(host_rmdir("C:\\DIR\\..\\..\\DIR"), 0);
  EXPECT_FALSE(fs::exists(drive + "/DIR"));

  // Listing the parent of the drive's root lists the root itself: made.txt appears and the file
  // outside does not.
  EXPECT_EQ(Listing("C:\\.."), (std::vector<std::string>{"../", "./", "made.txt"}));
}

TEST_F(HostPathTest, CaseInsensitiveResolutionPrefersTheExactSpelling) {
  WriteFile(root_ / "Dir/File.TXT", "");
  WriteFile(root_ / "Dir/abc", "");
  WriteFile(root_ / "Dir/ABC", "");
  WriteFile(root_ / "Dir/aBc", "");
  EXPECT_EQ(Linux("C:\\DIR\\FILE.txt"), root_ / "Dir/File.TXT");
  EXPECT_EQ(Linux("C:\\Dir\\abc"), root_ / "Dir/abc");
  EXPECT_EQ(Linux("C:\\Dir\\aBc"), root_ / "Dir/aBc");
  // Among several matches the first in byte order.
  EXPECT_EQ(Linux("C:\\dir\\Abc"), root_ / "Dir/ABC");
  // Below a missing component every later one stays as given.
  EXPECT_EQ(Linux("C:\\dir\\New\\Sub"), root_ / "Dir/New/Sub");
  EXPECT_EQ(Linux("C:\\Nothing"), root_ / "Nothing");
}

TEST_F(HostPathTest, CreatedFileKeepsItsCaseOrReusesAMatch) {
  FILE* f = host_fopen("C:\\NewFile.Txt", "wb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_TRUE(fs::exists(root_ / "NewFile.Txt"));

  WriteFile(root_ / "readme.txt", "old text");
  // Opening for writing under another case must truncate the existing file, not create a second
  // one whose name differs only by case.
  f = host_fopen("C:\\README.TXT", "wb");
  ASSERT_NE(f, nullptr);
  fputs("new", f);
  fclose(f);
  EXPECT_FALSE(fs::exists(root_ / "README.TXT"));
  EXPECT_EQ(ReadFile(root_ / "readme.txt"), "new");

  ASSERT_EQ(host_mkdir("C:\\Target"), 0);
  // TARGET resolves to the existing Target, so this fails as it would for the exact name.
  EXPECT_EQ(host_mkdir("C:\\TARGET"), -1);
  EXPECT_FALSE(fs::exists(root_ / "TARGET"));
  // The existing parent is matched without regard to case, while the new last component keeps the
  // case it was given.
  ASSERT_EQ(host_mkdir("C:\\TARGET\\Sub"), 0);
  EXPECT_TRUE(fs::is_directory(root_ / "Target/Sub"));
  EXPECT_EQ(host_rmdir("C:\\target\\SUB"), 0);
  EXPECT_EQ(host_remove("C:\\NEWFILE.TXT"), 0);
  EXPECT_FALSE(fs::exists(root_ / "NewFile.Txt"));
}

// The read modes matter here as well: plain fopen on Linux can open a directory for reading and
// fail only at the first read.
TEST_F(HostPathTest, ADirectoryDoesNotOpenAsAFile) {
  ASSERT_EQ(host_mkdir("C:\\qubdisk.1"), 0);
  for (const char* mode : {"r", "rb", "w", "wb", "a"}) {
    EXPECT_EQ(host_fopen("C:\\QUBDISK.1", mode), nullptr) << mode;
    EXPECT_EQ(errno, EISDIR) << mode;
  }
}

TEST_F(HostPathTest, StatAndListing) {
  WriteFile(root_ / "D/five", "12345");
  HostFileStat st;
  ASSERT_TRUE(host_stat("C:\\d\\FIVE", st));
  EXPECT_FALSE(st.is_dir);
  EXPECT_EQ(st.size, 5u);
  ASSERT_TRUE(host_stat("C:\\D\\", st));
  EXPECT_TRUE(st.is_dir);
  EXPECT_FALSE(host_stat("C:\\D\\six", st));

  EXPECT_EQ(Listing("c:\\d"), (std::vector<std::string>{"../", "./", "five"}));
  // A file in place of a directory gives no entries at all, only the marker.
  EXPECT_EQ(Listing("C:\\D\\five"), std::vector<std::string>{"<incomplete>"});
}

// Every entry is listed with its kind as Linux has it, also where a host
// path made from its name would name nothing or something else.
TEST_F(HostPathTest, ListingKindsOfEntriesThatHostPathsCannotName) {
  fs::create_directories(root_ / "L/a\\b");
  WriteFile(root_ / "L/c\\d", "");
  fs::create_directories(root_ / "L/sub");
  fs::create_symlink("nowhere", root_ / "L/dangling");
  fs::create_directory_symlink("sub", root_ / "L/tosub");
  ASSERT_EQ(mkfifo((root_ / "L/fifo").c_str(), 0600), 0);
  EXPECT_EQ(Listing("C:\\L"), (std::vector<std::string>{"../", "./", "a\\b/", "c\\d", "dangling",
                                                        "fifo", "sub/", "tosub/"}));
}

TEST_F(HostPathTest, SameFileHoweverItIsSpelled) {
  WriteFile(root_ / "D/five", "12345");
  WriteFile(root_ / "D/six", "12345");
  const std::string linux_path = HostForm(root_ / "D/five");
  EXPECT_TRUE(host_same_file("C:\\D\\five", "c:\\d\\FIVE"));
  EXPECT_TRUE(host_same_file("C:\\D\\five", linux_path.c_str()));
  // X does not exist; it drops out of the text before the file system is asked.
  EXPECT_TRUE(host_same_file("C:\\X\\..\\D\\five", "C:\\D\\.\\five"));
  EXPECT_FALSE(host_same_file("C:\\D\\five", "C:\\D\\six"));
  EXPECT_FALSE(host_same_file("C:\\D\\five", "C:\\D\\seven"));
  // Both sides must exist: a missing file is not the same file even as itself, and neither is one
  // on an unmapped drive.
  EXPECT_FALSE(host_same_file("C:\\D\\seven", "C:\\D\\seven"));
  EXPECT_FALSE(host_same_file("Q:\\five", "Q:\\five"));
}

TEST_F(HostPathTest, BackToHostFormTheLongestDriveDirectoryWins) {
  env_.Set("OS2_DRIVE_C", "/srv/c");
  // The trailing slash must make no difference to the match.
  env_.Set("OS2_DRIVE_D", "/srv/c/deep/");
  env_.Set("OS2_DRIVE_E", "/srv/e");
  EXPECT_EQ(LinuxToHostPath("/srv/c/QUB13/BIN"), "C:\\QUB13\\BIN");
  EXPECT_EQ(LinuxToHostPath("/srv/c/deep/x"), "D:\\x");
  // A drive's directory matches only up to the end of a component. "deeper" merely begins with
  // "deep", so D is passed over and the shorter match C applies; /srv/cc below fits no drive for
  // the same reason.
  EXPECT_EQ(LinuxToHostPath("/srv/c/deeper"), "C:\\deeper");
  EXPECT_EQ(LinuxToHostPath("/srv/c"), "C:\\");
  EXPECT_EQ(LinuxToHostPath("/srv/e/f"), "E:\\f");
  EXPECT_EQ(LinuxToHostPath("/srv/cc/x"), "\\srv\\cc\\x");
  EXPECT_EQ(LinuxToHostPath("/usr/bin"), "\\usr\\bin");
  EXPECT_EQ(LinuxToHostPath("rel/x"), "rel\\x");
}

TEST_F(HostPathTest, BackToHostFormThroughASymbolicLinkedDriveDirectory) {
  fs::create_directory(root_ / "real");
  fs::create_directory_symlink(root_ / "real", root_ / "link");
  // The fixture maps C to root_, which contains both paths; moving it away leaves F as the one
  // drive that can match.
  env_.Set("OS2_DRIVE_C", "/nowhere");
  env_.Set("OS2_DRIVE_F", root_ / "link");
  // The drive is known by its link, yet a path through the real directory must find it too,
  // although x itself is never created.
  EXPECT_EQ(LinuxToHostPath(root_ / "real/x"), "F:\\x");
  EXPECT_EQ(LinuxToHostPath(root_ / "link/x"), "F:\\x");
}
