#include "os/file.h"

#include <utility>

#include "os/atomic_file.h"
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
CStdioFile::CStdioFile(const std::string& path, unsigned /*flags*/)
    : path_(FullPath(WithoutNul(path))) {
  CheckWritable(path);
  open_ = true;
}

CStdioFile::CStdioFile(CStdioFile&& other) noexcept
    : path_(std::move(other.path_)),
      text_(std::move(other.text_)),
      open_(std::exchange(other.open_, false)) {}

void CStdioFile::WriteString(std::string_view text) { text_.append(text); }

void CStdioFile::Close() {
  if (!std::exchange(open_, false)) return;
  if (const std::error_code error = platform::ReplaceFileContents(path_, text_)) {
    throw CFileException(CFileException::WriteErrorToCause(error.value()), path_);
  }
}
