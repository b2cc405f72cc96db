#pragma once

#include <cstdint>
#include <string>
#include <system_error>

namespace platform {

// Held by every copy of the program while it reads, edits and replaces a
// settings file, so that no copy puts back a text that misses the keys
// another has just written. An advisory lock on a lock file beside the
// settings file, since the settings file itself is replaced by each write;
// reads need none, as a replacement lands whole. Waits while another copy
// holds it; released when it goes out of scope. POSIX locks with flock(),
// Windows with LockFileEx().
class ProfileLock {
 public:
  explicit ProfileLock(const std::string& settings_path);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // Why the lock could not be taken; the write must not go on then.
  std::error_code error() const { return error_; }

 private:
  // The open lock file: a descriptor on POSIX, a HANDLE on Windows; -1 (there
  // INVALID_HANDLE_VALUE) while there is none.
  std::intptr_t lock_file_ = -1;
  std::error_code error_;
};

}  // namespace platform
