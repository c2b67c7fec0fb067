/*
 * Each test starts with C as its one mapped drive: every drive variable is unset before C is set,
 * and the destructor body changes directory back before root_ and env_ are destroyed.
 */
#include "platform/os/tests/drive_fixture.h"

#include <unistd.h>

#include <climits>

#include "platform/os/hostfs.h"

DriveTest::DriveTest() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) env_.Unset(std::string("OS2_DRIVE_") + letter);
  env_.Unset(kCurrentDriveVariable);
  env_.Set("OS2_DRIVE_C", root_.path());
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd)) old_cwd_ = cwd;
}

DriveTest::~DriveTest() {
  if (!old_cwd_.empty() && chdir(old_cwd_.c_str()) != 0) ADD_FAILURE() << "chdir back";
}

std::string DriveTest::Linux(const std::string& host) {
  std::string linux_path;
  return HostToLinuxPath(host.c_str(), linux_path) ? linux_path : "<unmapped>";
}
