// Runs part of a test as a user that the mode bits bind. Root reads and
// lists whatever the mode bits say; for the scope of this object the
// process's real and effective user and group become nobody (65534), whose
// capabilities are none, and so do those of a program it starts meanwhile.
// A test that is not run as root is bound already and nothing changes.
#ifndef TESTS_SUPPORT_UNPRIVILEGED_H
#define TESTS_SUPPORT_UNPRIVILEGED_H

#include <sys/types.h>

#include <string>

class ScopedUnprivilegedUser {
 public:
  ScopedUnprivilegedUser();
  // Back to root when the scope had switched.
  ~ScopedUnprivilegedUser();
  ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
  ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;

  // The mode bits bind now; false when the switch was refused, with the
  // reason, for the test to skip.
  bool Bound() const { return bound_; }
  const std::string& Reason() const { return reason_; }

 private:
  bool switched_ = false;
  // Real, effective and saved ids before the switch.
  uid_t user_[3] = {};
  gid_t group_[3] = {};
  bool bound_ = false;
  std::string reason_;
};

#endif
