#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "os/file.h"
#include "os/file_exception.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowOpenError(const std::string& path) {
  throw CFileException(CFileException::OpenErrorToCause(errno), path);
}

// A new file needs its folder, which the replacement would otherwise create.
void CheckFolderExists(const fs::path& folder, const std::string& path) {
  struct stat info;
  if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) ThrowOpenError(path);
  if (!S_ISDIR(info.st_mode)) throw CFileException(CFileException::badPath, path);
}

}  // namespace

std::string CStdioFile::FullPath(const std::string& path) {
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

// Only by its status, never by opening it: the open of a FIFO waits for a
// reader, and that of a device may do what the device does.
void CStdioFile::CheckWritable(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) ThrowOpenError(path);
    CheckFolderExists(fs::path(path).parent_path(), path);
    return;
  }
  if (!S_ISREG(info.st_mode)) throw CFileException(CFileException::accessDenied, path);
  // The folder would let a read-only file be replaced.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) ThrowOpenError(path);
}
