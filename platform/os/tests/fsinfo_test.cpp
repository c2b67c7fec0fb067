// Free-space query of a drive.
#include <sys/statvfs.h>

#include <cstring>

#include "platform/os/hostfs.h"
#include "platform/os/os2.h"
#include "platform/os/tests/drive_fixture.h"

namespace {

// The allocation record as statvfs of dir gives it.
FSALLOCATE Expected(const std::string& dir) {
  struct statvfs vfs;
  EXPECT_EQ(statvfs(dir.c_str(), &vfs), 0);
  FSALLOCATE info = {};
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
  for (const Case& c :
       {Case{3, nullptr, root_.path()}, Case{4, nullptr, d.path()}, Case{0, nullptr, "/"},
        Case{0, "D", d.path()}, Case{0, "c", root_.path()}}) {
    if (c.current)
      env_.Set(kCurrentDriveVariable, c.current);
    else
      env_.Unset(kCurrentDriveVariable);
    unsigned char buffer[40];
    memset(buffer, 0xAB, sizeof buffer);
    ASSERT_EQ(DosQueryFSInfo(c.drive, FSIL_ALLOC, buffer, sizeof buffer), NO_ERROR) << c.drive;
    FSALLOCATE got;
    memcpy(&got, buffer, sizeof got);
    const FSALLOCATE want = Expected(c.dir);
    EXPECT_EQ(got.cbSector, 512);
    EXPECT_EQ(got.cSectorUnit, want.cSectorUnit) << c.drive;
    EXPECT_EQ(got.cUnit, want.cUnit) << c.drive;
    EXPECT_LE(got.cUnitAvail, got.cUnit) << c.drive;
  }
}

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
  env_.Set("OS2_DRIVE_F", root_ / "missing");
  EXPECT_NE(DosQueryFSInfo(6, FSIL_ALLOC, buffer, sizeof buffer), NO_ERROR);
}
