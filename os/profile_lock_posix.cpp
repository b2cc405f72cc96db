#include "os/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <future>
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

// flock() has no deadline, so a lock that is held waits in a thread of its
// own, on a duplicate of `fd`: the lock belongs to the open file both share,
// and stays with `fd` once the duplicate is closed. A thread the deadline
// left behind closes the last descriptor as soon as it gets the lock, which
// lets go of it again.
std::error_code LockWithin(int fd, std::chrono::milliseconds patience) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
  if (errno != EWOULDBLOCK) return LockError(errno);
  const int waiting_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (waiting_fd < 0) return LockError(errno);
  std::promise<int> locked;
  std::future<int> outcome = locked.get_future();
  try {
    std::thread([waiting_fd, locked = std::move(locked)]() mutable {
      int error = 0;
      while (::flock(waiting_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
          error = errno;
          break;
        }
      }
      ::close(waiting_fd);
      locked.set_value(error);
    }).detach();
  } catch (const std::system_error& failure) {
    ::close(waiting_fd);
    return LockError(failure.code().value());
  }
  if (outcome.wait_for(patience) != std::future_status::ready) return LockError(EWOULDBLOCK);
  const int error = outcome.get();
  return error == 0 ? std::error_code() : LockError(error);
}

}  // namespace

ProfileLock::ProfileLock(const std::string& settings_path, std::chrono::milliseconds patience) {
  const std::filesystem::path lock_path = LockedFileOf(settings_path);
  // The settings folder is created by the first save.
  if (lock_path.has_parent_path())
    std::filesystem::create_directories(lock_path.parent_path(), error_);
  if (error_) {
    error_ = LockError(error_.value());
    return;
  }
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
