#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A file opened for buffered writing of byte strings, with no newline
// translation. Every failure is thrown as a CFileException.
class CStdioFile {
 public:
  enum OpenFlags : unsigned {
    modeWrite = 0x0001,
    modeCreate = 0x1000,
    typeBinary = 0x8000,
  };

  // Only modeCreate | modeWrite | typeBinary is needed: create, or cut to zero
  // length. A failed open leaves an existing file as it was; a path holding a
  // NUL byte is refused with badPath.
  CStdioFile(const std::string& path, unsigned flags);
  CStdioFile(CStdioFile&& other) noexcept;
  CStdioFile& operator=(CStdioFile&&) = delete;
  CStdioFile(const CStdioFile&) = delete;
  CStdioFile& operator=(const CStdioFile&) = delete;
  // Closes a file that is still open, dropping any error: call Close() to see it.
  ~CStdioFile();

  // Throws CFileException::diskFull on any failure.
  void WriteString(std::string_view text);
  // Writes out what is buffered; throws CFileException::diskFull on failure.
  void Close();

 private:
  // The system's halves, one file per system: write errors name the file by
  // its full path; the open throws CFileException.
  static std::string FullPath(const std::string& path);
  static std::FILE* OpenStream(const std::string& path, unsigned flags);

  // The full path, as write errors name the file.
  std::string path_;
  std::FILE* stream_ = nullptr;
};
