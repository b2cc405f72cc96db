#include "os/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace platform {
namespace {

// The lock file holds nothing, and a lock needs only a descriptor open for
// reading: every copy that may save must be able to open it, whoever made it
// and under whatever umask, root under sudo included.
constexpr mode_t kLockFileMode = 0644;

std::error_code LockError(int error) { return {error, ProfileLockCategory()}; }

int OpenLockFile(const std::string& path) {
  const int created = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, kLockFileMode);
  if (created >= 0) {
    ::fchmod(created, kLockFileMode);
    return created;
  }
  if (errno != EEXIST) return -1;
  // Whatever stands there, the open does not wait on it.
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// flock() has no deadline of its own, so a held lock is asked for again
// until the patience runs out: the program keeps to its one thread.
std::error_code LockWithin(int fd, std::chrono::milliseconds patience) {
  constexpr std::chrono::milliseconds kPoll{10};
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return LockError(errno);
    if (std::chrono::steady_clock::now() >= deadline) return LockError(EWOULDBLOCK);
    std::this_thread::sleep_for(kPoll);
  }
  return {};
}

}  // namespace

ProfileLock::ProfileLock(const std::string& settings_path, std::chrono::milliseconds patience) {
  const std::filesystem::path lock_path = LockedFileOf(settings_path);
  // The settings folder is created by the first save; a folder that cannot
  // be made is the settings file's fault, not the lock's.
  if (lock_path.has_parent_path())
    std::filesystem::create_directories(lock_path.parent_path(), error_);
  if (error_) return;
  const int fd = OpenLockFile(lock_path);
  if (fd < 0) {
    error_ = LockError(errno);
    return;
  }
  lock_ = fd;
  error_ = LockWithin(fd, patience);
}

// Closing the lock file releases the lock.
ProfileLock::~ProfileLock() {
  if (lock_ >= 0) ::close(static_cast<int>(lock_));
}

std::string ProfileLock::LockedFileOf(const std::string& settings_path) {
  return settings_path + ".lock";
}

}  // namespace platform
