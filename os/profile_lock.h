#pragma once

#include <cstdint>
#include <string>
#include <system_error>

namespace platform {

// Held by every copy of the program while it reads, edits and replaces a
// settings file, so that no copy puts back a text that misses the keys
// another has just written; reads need none, as a replacement lands whole.
// Waits while another copy holds it; released when it goes out of scope.
// POSIX locks a lock file beside the settings file with flock(), since the
// settings file itself is replaced by each write; Windows takes a named
// mutex for the file's full path, which leaves no file beside the program.
class ProfileLock {
 public:
  explicit ProfileLock(const std::string& settings_path);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // Why the lock could not be taken; the write must not go on then.
  std::error_code error() const { return error_; }

 private:
  // The open lock file's descriptor on POSIX, the mutex's HANDLE on Windows;
  // -1 while there is none.
  std::intptr_t lock_ = -1;
  std::error_code error_;
};

}  // namespace platform
