// Free-space query of a drive and of the file system that holds a path.
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/os/hostfs.h"
#include "platform/os/os2.h"
#include "platform/os/tests/drive_fixture.h"
#include "tests/support/small_fs.h"

namespace {

// The allocation record as statvfs of dir gives it.
FSALLOCATE Expected(const std::string& dir) {
  struct statvfs vfs;
  EXPECT_EQ(statvfs(dir.c_str(), &vfs), 0);
  // cUnitAvail stays zero in this record, so tests must not compare it.
  FSALLOCATE info = {};
  // f_blocks counts in units of f_frsize, so a fragment size of 4096 gives 8 sectors of 512 bytes
  // a unit and f_blocks carries over as it is.
  info.cSectorUnit = static_cast<ULONG>(vfs.f_frsize / 512);
  info.cUnit = static_cast<ULONG>(vfs.f_blocks);
  info.cbSector = 512;
  return info;
}

}  // namespace

using FSInfoTest = DriveTest;

TEST_F(FSInfoTest, MappedDrivesAndTheCurrentDrive) {
  TempDir d;
  env_.Set("OS2_DRIVE_D", d.path());
  struct Case {
    ULONG drive;
    const char* current;  // OS2_CURRENT_DRIVE, null for unset
    std::string dir;
  };
  // Drive numbers count from 1 for A, so 3 is C and 4 is D. Number 0 asks for the current drive:
  // the letter in the variable in either case, or the Linux root when the variable is unset.
  for (const Case& c :
       {Case{3, nullptr, root_.path()}, Case{4, nullptr, d.path()}, Case{0, nullptr, "/"},
        Case{0, "D", d.path()}, Case{0, "c", root_.path()}}) {
    if (c.current)
      env_.Set(kCurrentDriveVariable, c.current);
    else
      env_.Unset(kCurrentDriveVariable);
    unsigned char buffer[40];
    // The fill keeps a field that the query leaves unwritten from passing as a plausible zero.
    memset(buffer, 0xAB, sizeof buffer);
    ASSERT_EQ(DosQueryFSInfo(c.drive, FSIL_ALLOC, buffer, sizeof buffer), NO_ERROR) << c.drive;
    FSALLOCATE got;
    memcpy(&got, buffer, sizeof got);
    const FSALLOCATE want = Expected(c.dir);
    EXPECT_EQ(got.cbSector, 512);
    EXPECT_EQ(got.cSectorUnit, want.cSectorUnit) << c.drive;
    EXPECT_EQ(got.cUnit, want.cUnit) << c.drive;
    // Free space can change between two queries, so it is only checked against the total.
    EXPECT_LE(got.cUnitAvail, got.cUnit) << c.drive;
  }
}

// Each call spoils one thing and leaves the other arguments valid. The backslash is character 92,
// so its drive number is -4, which wraps to a huge unsigned value.
TEST_F(FSInfoTest, FailuresGiveANonZeroCode) {
  unsigned char buffer[40];
  EXPECT_NE(DosQueryFSInfo(5, FSIL_ALLOC, buffer, sizeof buffer), NO_ERROR);   // E unmapped
  EXPECT_NE(DosQueryFSInfo(27, FSIL_ALLOC, buffer, sizeof buffer), NO_ERROR);  // past Z
  // The drive number of a rooted path's first character, '\' - 96.
  EXPECT_NE(DosQueryFSInfo(static_cast<ULONG>('\\' - 96), FSIL_ALLOC, buffer, sizeof buffer),
            NO_ERROR);
  EXPECT_NE(DosQueryFSInfo(3, 2, buffer, sizeof buffer), NO_ERROR);
  EXPECT_NE(DosQueryFSInfo(3, FSIL_ALLOC, buffer, 10), NO_ERROR);
  env_.Set(kCurrentDriveVariable, "E");
  EXPECT_NE(DosQueryFSInfo(0, FSIL_ALLOC, buffer, sizeof buffer), NO_ERROR);
  // F is mapped, but to a directory that does not exist, so a mapping alone is not enough for an
  // answer.
  env_.Set("OS2_DRIVE_F", root_ / "missing");
  EXPECT_NE(DosQueryFSInfo(6, FSIL_ALLOC, buffer, sizeof buffer), NO_ERROR);
}

// A 64 KB file system with 4 KB free, mounted below drive C's directory:
// each form of a path on it is measured there, not on the drive.
TEST_F(FSInfoTest, PathQueryMeasuresTheFileSystemThePathLiesOn) {
  std::filesystem::create_directory(root_ / "SMALL");
  ScopedTmpfs small(root_ / "SMALL", 64 * 1024);
  // Mounting may not be possible where the tests run; the test is then skipped rather than failed.
  if (!small.Mounted()) GTEST_SKIP() << small.Reason();
  // 60 KB of the 64 KB are used here, which leaves the 4 KB expected below; the directory made
  // next must not take any of it.
  WriteFile(root_ / "SMALL/FILL", std::string(60 * 1024, 'f'));
  std::filesystem::create_directory(root_ / "SMALL/QUB13");
  ASSERT_EQ(chdir(root_.path().c_str()), 0);  // the fixture goes back

  for (const std::string& path : {std::string("C:\\SMALL"), std::string("c:\\small\\qub13\\"),
                                  HostForm(root_ / "SMALL/QUB13"), std::string("SMALL\\QUB13")}) {
    FSALLOCATE got = {};
    ASSERT_EQ(QueryPathFSInfo(path.c_str(), FSIL_ALLOC, &got, sizeof got), NO_ERROR) << path;
    // Sizes are compared in bytes, so the test does not depend on the unit the file system
    // reports.
    const unsigned long long unit = got.cSectorUnit * 512ull;
    EXPECT_EQ(got.cUnit * unit, 64 * 1024u) << path;
    EXPECT_EQ(got.cUnitAvail * unit, 4 * 1024u) << path;
  }
  // The drive's own root must still give the figures of the outer file system, not those of the
  // one mounted below it.
  FSALLOCATE drive = {};
  ASSERT_EQ(QueryPathFSInfo("C:\\", FSIL_ALLOC, &drive, sizeof drive), NO_ERROR);
  EXPECT_EQ(drive.cUnit, Expected(root_.path()).cUnit);
}

TEST_F(FSInfoTest, PathQueryFailures) {
  unsigned char buffer[40];
  struct Case {
    const char* path;
    ULONG level, length;
    APIRET rc;
  };
  // A null path is answered with the same code as a missing directory or an unmapped drive. In the
  // last two cases the path is good, so the level and the length alone decide the code.
  for (const Case& c : {Case{"C:\\MISSING", FSIL_ALLOC, 40, ERROR_PATH_NOT_FOUND},
                        Case{"Q:\\", FSIL_ALLOC, 40, ERROR_PATH_NOT_FOUND},
                        Case{nullptr, FSIL_ALLOC, 40, ERROR_PATH_NOT_FOUND},
                        Case{"C:\\", 2, 40, ERROR_INVALID_LEVEL},
                        Case{"C:\\", FSIL_ALLOC, 10, ERROR_BUFFER_OVERFLOW}})
    EXPECT_EQ(QueryPathFSInfo(c.path, c.level, buffer, c.length), c.rc)
        << (c.path ? c.path : "null");
}
