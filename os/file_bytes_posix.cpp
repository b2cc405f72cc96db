/*
 * Reads a regular file into the buffer until its end, the limit or an error; bytes read before an
 * error stay there.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "os/file_bytes.h"

namespace platform {

std::error_code FileBytes::Read(const std::string& path, std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  struct stat info;
  // Checked on the open descriptor, so the file tested is the file read, even if the path changes
  // meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::make_error_code(std::errc::permission_denied);
  }
  // One byte more than the size, so the read that sees the end needs no growth.
  Reserve(std::min(static_cast<std::size_t>(info.st_size), limit) + 1);
  std::error_code error;
  // The file may grow after fstat(), so the size only sets the first buffer.
  while (size_ < limit) {
    char* const space = FreeSpace();
    const ssize_t got = ::read(fd, space, std::min(free_size(), limit - size_));
    if (got == 0) break;
    if (got > 0) {
      size_ += static_cast<std::size_t>(got);
    } else if (errno != EINTR) {
      error = {errno, std::generic_category()};
      break;
    }
  }
  ::close(fd);
  return error;
}

}  // namespace platform
