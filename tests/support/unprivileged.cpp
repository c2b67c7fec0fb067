#include "tests/support/unprivileged.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// nobody and nogroup.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

}  // namespace

ScopedUnprivilegedUser::ScopedUnprivilegedUser() {
  if (geteuid() != 0) {
    bound_ = true;
    return;
  }
  getresuid(&user_[0], &user_[1], &user_[2]);
  getresgid(&group_[0], &group_[1], &group_[2]);
  // Real and effective ids both, so that a program started meanwhile runs
  // wholly as nobody; the saved ones stay, so that root comes back. The
  // group first: once the user is not root, it cannot be changed.
  if (setresgid(kNoGroup, kNoGroup, group_[2]) != 0 || setresuid(kNobody, kNobody, user_[2]) != 0) {
    reason_ = std::string("running as root, and cannot become user 65534: ") + std::strerror(errno);
    [[maybe_unused]] const int group = setresgid(group_[0], group_[1], group_[2]);
    return;
  }
  switched_ = true;
  bound_ = true;
}

ScopedUnprivilegedUser::~ScopedUnprivilegedUser() {
  if (!switched_) return;
  [[maybe_unused]] const int user = setresuid(user_[0], user_[1], user_[2]);
  [[maybe_unused]] const int group = setresgid(group_[0], group_[1], group_[2]);
}
