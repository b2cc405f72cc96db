/*
 * Checks what ReadDroppedFile returns for limits below, at and above a file's size, and that a
 * folder is refused with a CFileException carrying the folder's path.
 */
#include "links/dropped_file.h"

#include <gtest/gtest.h>

#include <string>

#include "os/file_exception.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(ReadDroppedFile, ReadsUpToTheLimitFromTheStart) {
  TempDir dir;
  // With the two brackets the file holds 200002 bytes, so the second read's limit is exactly its
  // size. The third limit, npos, is the largest size_t: adding one to it would wrap to 0.
  const std::string bytes(200000, 'x');
  WriteBytes(dir.File("a.html"), "<" + bytes + ">");
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.File("a.html"), 3), "<xx");
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.File("a.html"), 200002), "<" + bytes + ">");
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.File("a.html"), std::string::npos), "<" + bytes + ">");
}

TEST(ReadDroppedFile, AFolderIsRefusedWithItsPath) {
  TempDir dir;
  try {
    orlenta::ReadDroppedFile(dir.path().string(), 10);
    FAIL() << "no exception";
  } catch (const CFileException& failure) {
    EXPECT_EQ(failure.m_cause, CFileException::accessDenied);
    EXPECT_EQ(failure.m_strFileName, dir.path().string());
  }
}

}  // namespace
