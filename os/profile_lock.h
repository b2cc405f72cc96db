#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>

namespace platform {

// How long a save waits for another copy to let go of the lock: far longer
// than any save holds it, short enough that a window closing is not frozen.
inline constexpr std::chrono::milliseconds kProfileLockPatience{5000};

namespace detail {

class ProfileLockErrors final : public std::error_category {
 public:
  const char* name() const noexcept override { return "settings lock"; }
  std::string message(int value) const override { return std::system_category().message(value); }
  std::error_condition default_error_condition(int value) const noexcept override {
    return std::system_category().default_error_condition(value);
  }
};

}  // namespace detail

// The category of the errors of taking the lock, so that a failed save can
// name the lock rather than the settings file. Its values are the system's
// error numbers, and they compare equal to the system's own errors.
inline const std::error_category& ProfileLockCategory() {
  static const detail::ProfileLockErrors category;
  return category;
}

// Held by every copy of the program while it reads, edits and replaces a
// settings file, so that no copy puts back a text that misses the keys
// another has just written; reads need none, as a replacement lands whole.
// Waits while another copy holds it, for `patience` at most; released when it
// goes out of scope. POSIX locks a lock file beside the settings file with
// flock(), since the settings file itself is replaced by each write; Windows
// takes a named mutex for the file's full path, which leaves no file beside
// the program.
class ProfileLock {
 public:
  explicit ProfileLock(const std::string& settings_path,
                       std::chrono::milliseconds patience = kProfileLockPatience);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // The file a failure to take the lock concerns: on POSIX the lock file, on
  // Windows, whose lock has no file, the settings file itself.
  static std::string LockedFileOf(const std::string& settings_path);

  // Why the lock could not be taken, in ProfileLockCategory(); the write must
  // not go on then. A lock still held when the patience ran out is the
  // system's "would block" on POSIX and WAIT_TIMEOUT on Windows.
  std::error_code error() const { return error_; }

 private:
  // The open lock file's descriptor on POSIX, the mutex's HANDLE on Windows;
  // -1 while there is none.
  std::intptr_t lock_ = -1;
  std::error_code error_;
};

}  // namespace platform
