#include "platform/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/file_exception.h"

namespace {

// Write errors name the file by its full path, fixed at open so that a later
// change of the working folder does not change the name.
std::string FullPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

// POSIX has no text mode, so typeBinary needs nothing; modeCreate creates the
// file or cuts it to zero length.
int OpenFlags(unsigned flags) {
  int open_flags = O_WRONLY | O_CLOEXEC;
  if (flags & CStdioFile::modeCreate) open_flags |= O_CREAT | O_TRUNC;
  return open_flags;
}

std::FILE* OpenStream(const std::string& path, unsigned flags) {
  // The system reads a path up to its first NUL byte and would open the file
  // named by that part.
  if (path.find('\0') != std::string::npos) {
    throw CFileException(CFileException::badPath, path);
  }
  // open(2) fails before it truncates anything, so a refused open leaves the
  // existing file as it was.
  int fd = ::open(path.c_str(), OpenFlags(flags), 0666);
  if (fd < 0) throw CFileException(CFileException::OpenErrorToCause(errno), path);
  std::FILE* stream = ::fdopen(fd, "wb");
  if (stream == nullptr) {
    int fdopen_error = errno;
    ::close(fd);
    throw CFileException(CFileException::OpenErrorToCause(fdopen_error), path);
  }
  return stream;
}

}  // namespace

CStdioFile::CStdioFile(const std::string& path, unsigned flags)
    : path_(FullPath(path)), stream_(OpenStream(path, flags)) {}

CStdioFile::CStdioFile(CStdioFile&& other) noexcept
    : path_(std::move(other.path_)), stream_(std::exchange(other.stream_, nullptr)) {}

CStdioFile::~CStdioFile() {
  if (stream_ != nullptr) std::fclose(stream_);
}

void CStdioFile::WriteString(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
    throw CFileException(CFileException::diskFull, path_);
  }
}

void CStdioFile::Close() {
  if (stream_ == nullptr) return;
  // Buffered text goes out here; an earlier failed write also counts, since
  // stdio may have dropped its bytes without a later call noticing.
  bool flushed = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
  bool closed = std::fclose(std::exchange(stream_, nullptr)) == 0;
  if (!flushed || !closed) throw CFileException(CFileException::diskFull, path_);
}
