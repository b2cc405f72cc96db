#include "os/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {
namespace {

// The lock file holds nothing, and a lock needs only a descriptor open for
// reading: every copy that may save must be able to open it, whoever made it
// and under whatever umask, root under sudo included.
constexpr mode_t kLockFileMode = 0644;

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

}  // namespace

ProfileLock::ProfileLock(const std::string& settings_path) {
  const std::filesystem::path lock_path = settings_path + ".lock";
  // The settings folder is created by the first save.
  if (lock_path.has_parent_path())
    std::filesystem::create_directories(lock_path.parent_path(), error_);
  if (error_) return;
  const int fd = OpenLockFile(lock_path);
  if (fd < 0) {
    error_ = {errno, std::generic_category()};
    return;
  }
  lock_ = fd;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      error_ = {errno, std::generic_category()};
      return;
    }
  }
}

// Closing the lock file releases the lock.
ProfileLock::~ProfileLock() {
  if (lock_ >= 0) ::close(static_cast<int>(lock_));
}

}  // namespace platform
