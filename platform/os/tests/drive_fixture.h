// A scratch directory as drive C, every other drive unmapped, no current
// drive; the process's environment and working directory come back at the end.
#ifndef PLATFORM_OS_TESTS_DRIVE_FIXTURE_H
#define PLATFORM_OS_TESTS_DRIVE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch.h"

class DriveTest : public ::testing::Test {
 protected:
  DriveTest();
  ~DriveTest() override;

  // The Linux path that a host path names; "<unmapped>" when it has none.
  static std::string Linux(const std::string& host);

  TempDir root_;
  ScopedEnv env_;

 private:
  std::string old_cwd_;
};

#endif
