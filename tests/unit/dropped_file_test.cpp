#include "links/dropped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/os/file_exception.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(ReadDroppedFile, ReadsUpToTheLimitFromTheStart) {
  TempDir dir;
  const std::string bytes(200000, 'x');
  WriteBytes(dir.File("a.html"), "<" + bytes + ">");
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.File("a.html"), 3), "<xx");
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.File("a.html"), std::string::npos), "<" + bytes + ">");
}

TEST(ReadDroppedFile, ReadsAnythingButARegularFileAsEmpty) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  // A FIFO without a writer would block an open; a folder has no bytes.
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.File("fifo"), 10), "");
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.path().string(), 10), "");
  EXPECT_EQ(orlenta::ReadDroppedFile(dir.File("gone"), 10), "");
}

TEST(ReadDroppedFile, AFileThatCannotBeOpenedThrowsWithItsCauseAndPath) {
  TempDir dir;
  const std::string path = dir.File("locked.html");
  WriteBytes(path, "x");
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  std::filesystem::permissions(path, std::filesystem::perms::none);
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

}  // namespace
