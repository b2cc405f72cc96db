#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "os/file.h"
#include "os/file_exception.h"

namespace {

// POSIX has no text mode, so typeBinary needs nothing; modeCreate creates the
// file or cuts it to zero length.
int SystemOpenFlags(unsigned flags) {
  int open_flags = O_WRONLY | O_CLOEXEC;
  if (flags & CStdioFile::modeCreate) open_flags |= O_CREAT | O_TRUNC;
  return open_flags;
}

}  // namespace

std::string CStdioFile::FullPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

std::FILE* CStdioFile::OpenStream(const std::string& path, unsigned flags) {
  // open(2) fails before it truncates anything, so a refused open leaves the
  // existing file as it was.
  int fd = ::open(path.c_str(), SystemOpenFlags(flags), 0666);
  if (fd < 0) throw CFileException(CFileException::OpenErrorToCause(errno), path);
  std::FILE* stream = ::fdopen(fd, "wb");
  if (stream == nullptr) {
    int fdopen_error = errno;
    ::close(fd);
    throw CFileException(CFileException::OpenErrorToCause(fdopen_error), path);
  }
  return stream;
}
