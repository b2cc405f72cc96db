#pragma once

#include <string>
#include <string_view>

// A file written whole: the text is gathered in memory and put in place, in
// one replacement, when the file is closed. Until then the file keeps its old
// contents, so a reader never sees part of the new text, and a writer that
// stops midway leaves the old file whole. Every failure is thrown as a
// CFileException.
class CStdioFile {
 public:
  enum OpenFlags : unsigned {
    modeWrite = 0x0001,
    modeCreate = 0x1000,
    typeBinary = 0x8000,
  };

  // Only modeCreate | modeWrite | typeBinary is needed: create, or replace
  // whole; there is no newline translation. The open only checks that the
  // file could be written, and writes nothing: a folder that is missing, or
  // a path holding a NUL byte, is refused with badPath; a file that may not
  // be written, a folder, a FIFO or a device with accessDenied.
  CStdioFile(const std::string& path, unsigned flags);
  CStdioFile(CStdioFile&& other) noexcept;
  CStdioFile& operator=(CStdioFile&&) = delete;
  CStdioFile(const CStdioFile&) = delete;
  CStdioFile& operator=(const CStdioFile&) = delete;
  // A file that is not closed is dropped: its text never reaches the disk.
  ~CStdioFile() = default;

  void WriteString(std::string_view text);
  // Puts the text in place of the file's old contents, through a symbolic
  // link to its target. A failure leaves the old contents as they were and
  // is thrown with its cause: diskFull for a full disk, accessDenied for a
  // folder that takes no new file.
  void Close();

 private:
  // The system's halves, one file per system: write errors name the file by
  // its full path; the check throws CFileException.
  static std::string FullPath(const std::string& path);
  static void CheckWritable(const std::string& path);

  // The full path, as write errors name the file and the replacement finds it.
  std::string path_;
  std::string text_;
  bool open_ = false;
};
