#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "os/file.h"
#include "os/file_exception.h"

std::string CStdioFile::FullPath(const std::string& path) {
  std::string full(MAX_PATH, '\0');
  while (true) {
    const DWORD length =
        ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    // Too small a buffer makes the length the size needed, its NUL included.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

// Opened by name in the ANSI code page, then handed to the C runtime for
// buffered writing; "wb" is its binary mode, with no newline translation.
std::FILE* CStdioFile::OpenStream(const std::string& path, unsigned flags) {
  // CREATE_ALWAYS fails before it truncates anything, so a refused open
  // leaves the existing file as it was.
  const DWORD disposition = (flags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;
  const HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    throw CFileException(CFileException::OpenErrorToCause(static_cast<int>(::GetLastError())),
                         path);
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(handle);
    throw CFileException(CFileException::tooManyOpenFiles, path);
  }
  std::FILE* stream = ::_fdopen(fd, "wb");
  if (stream == nullptr) {
    ::_close(fd);
    throw CFileException(CFileException::tooManyOpenFiles, path);
  }
  return stream;
}
