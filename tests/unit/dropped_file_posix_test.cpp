/*
 * Tries ReadDroppedFile on POSIX paths that give no bytes: a FIFO, a file without permission bits
 * and a name that does not exist. Each test makes its path in its own TempDir and expects a
 * CFileException; the last two also check its cause and file name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "links/dropped_file.h"
#include "os/file_exception.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(ReadDroppedFile, AFifoIsRefusedAtOnceWithoutWaitingForAWriter) {
  TempDir dir;
  // Nothing opens the FIFO for writing, so a plain blocking open for reading would hang here
  // instead of failing.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  EXPECT_THROW(orlenta::ReadDroppedFile(dir.File("fifo"), 10), CFileException);
}

TEST(ReadDroppedFile, AFileThatMayNotBeReadThrowsAccessDenied) {
  TempDir dir;
  const std::string path = dir.File("locked.html");
  WriteBytes(path, "x");
  // The folder is open to all users, so that the file's own mode is what denies the read.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  std::filesystem::permissions(path, std::filesystem::perms::none);
  // Root passes over permission bits, so the read runs as an ordinary user and its result comes
  // back as an exit status: the cause, -1 for a wrong file name, -2 when nothing was thrown.
  const std::optional<int> status = testing_support::ExitStatusAsOrdinaryUser([&] {
    try {
      orlenta::ReadDroppedFile(path, 10);
    } catch (const CFileException& failure) {
      return failure.m_strFileName == path ? static_cast<int>(failure.m_cause) : -1;
    }
    return -2;
  });
  if (!status) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(*status, CFileException::accessDenied);
}

TEST(ReadDroppedFile, AMissingFileThrowsItsCause) {
  TempDir dir;
  try {
    orlenta::ReadDroppedFile(dir.File("gone.html"), 10);
    FAIL() << "no exception";
  } catch (const CFileException& failure) {
    EXPECT_EQ(failure.m_cause, CFileException::badPath);
    EXPECT_EQ(failure.m_strFileName, dir.File("gone.html"));
  }
}

}  // namespace
