#pragma once

#include <exception>
#include <string>
#include <system_error>

// A failed file operation: what went wrong (the cause) and on which file.
class CFileException : public std::exception {
 public:
  // A fixed type, so that any number stored as a cause is a value of it and
  // the message lookup can guard against causes outside the list.
  enum Cause : int {
    none,
    generic,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  CFileException(Cause cause, std::string file_name);

  // The cause of a failed open, from the system's error number: errno on
  // POSIX, GetLastError() on Windows, as the file functions here report it.
  static Cause OpenErrorToCause(int system_error);
  // The cause of a failed save: writing, flushing or renaming a file.
  static Cause WriteErrorToCause(int system_error);

  // A failed save of the settings file at `settings_path`, from the error it
  // gave back: one that came of taking the file's lock names the lock's file
  // (ProfileLock::LockedFileOf), where the user has something to mend.
  static CFileException OfSettingsSave(const std::error_code& error,
                                       const std::string& settings_path);

  // The cause's message with "%1" replaced by the file name, in UTF-8 as the
  // program's own texts are; the file name is in the code page.
  std::string GetErrorMessage() const;
  const char* what() const noexcept override { return message_.c_str(); }

  Cause m_cause;
  std::string m_strFileName;

 private:
  std::string message_;
};
