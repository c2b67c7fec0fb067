// Module queries of the running program (this test program, os_tests).
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/os/os2.h"
#include "platform/os/tests/drive_fixture.h"

using ModuleTest = DriveTest;

TEST_F(ModuleTest, HandleForTheRunningProgramOnly) {
  // Any directory or drive prefix is ignored, as is case, and one .exe ending is optional.
  for (const char* name : {"os_tests", "OS_TESTS", "os_tests.exe", "Os_Tests.EXE",
                           "C:\\QUB\\os_tests.exe", "\\any\\dir/os_tests", "A:OS_TESTS"}) {
    HMODULE module = 0;
    EXPECT_EQ(DosQueryModuleHandle(name, &module), NO_ERROR) << name;
    EXPECT_NE(module, 0u) << name;
  }
  // Only a single .exe is taken off, and a trailing separator leaves no name to compare.
  for (const char* name :
       {"os_test", "os_tests.ex", "os_tests.exe.exe", "QUBINST1.exe", "", "os_tests\\"}) {
    HMODULE module = 0;
    EXPECT_NE(DosQueryModuleHandle(name, &module), NO_ERROR) << name;
  }
}

TEST_F(ModuleTest, NameIsTheProgramPathInHostForm) {
  HMODULE module = 0;
  ASSERT_EQ(DosQueryModuleHandle("os_tests", &module), NO_ERROR);
  char real[PATH_MAX];
  // Links in BIN_DIR are resolved so that the expected text is the program's real path.
  ASSERT_NE(realpath(BIN_DIR, real), nullptr);
  const std::string bin = real;

  // With C moved away no drive holds the program, so its name comes back rooted and without a
  // letter.
  env_.Set("OS2_DRIVE_C", "/nowhere");
  char buf[300];
  ASSERT_EQ(DosQueryModuleName(module, sizeof buf, buf), NO_ERROR);
  std::string rooted = bin + "/os_tests";
  for (char& c : rooted)
    if (c == '/') c = '\\';
  EXPECT_EQ(std::string(buf), rooted);

  // Mapping Q changes the next answer for the same handle, so the name follows the environment at
  // the time of the query.
  env_.Set("OS2_DRIVE_Q", bin);
  ASSERT_EQ(DosQueryModuleName(module, sizeof buf, buf), NO_ERROR);
  EXPECT_STREQ(buf, "Q:\\os_tests");

  // Bounded by the length, the terminating NUL included.
  EXPECT_EQ(DosQueryModuleName(module, 12, buf), NO_ERROR);
  // The name has 11 characters, so 12 bytes is the smallest length that fits.
  EXPECT_NE(DosQueryModuleName(module, 11, buf), NO_ERROR);
  EXPECT_NE(DosQueryModuleName(module, 0, buf), NO_ERROR);
  // The handle a failed query leaves names the running program all the same.
  ASSERT_EQ(DosQueryModuleName(0, sizeof buf, buf), NO_ERROR);
  EXPECT_STREQ(buf, "Q:\\os_tests");
}
