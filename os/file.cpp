#include "os/file.h"

#include <utility>

#include "os/file_exception.h"

namespace {

// The system reads a path up to its first NUL byte and would open the file
// named by that part.
const std::string& WithoutNul(const std::string& path) {
  if (path.find('\0') != std::string::npos) throw CFileException(CFileException::badPath, path);
  return path;
}

}  // namespace

// The full path is fixed at open, so that a later change of the working folder
// does not change the name.
CStdioFile::CStdioFile(const std::string& path, unsigned flags)
    : path_(FullPath(WithoutNul(path))), stream_(OpenStream(path, flags)) {}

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
