// The page file on POSIX: a refused open as another user, a full disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "desk_page_fixture.h"
#include "os/file_exception.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using orlenta::SettingsRecord;
using testing_support::DeskPageTest;
using testing_support::ExampleRecord;
using testing_support::FileErrorOf;
using testing_support::kFace;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

TEST_F(DeskPageTest, LeavesAReadOnlyPageUnchangedWhenTheOpenIsRefused) {
  constexpr int kOpened = 100;
  WriteBytes(PagePath(), "old page");
  fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
  fs::permissions(PagePath(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const std::optional<int> status = testing_support::ExitStatusAsOrdinaryUser([&] {
    auto error = FileErrorOf([&] { orlenta::OpenDeskPage(Folder()); });
    return error ? error->m_cause : kOpened;
  });
  if (!status) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(*status, CFileException::accessDenied);
  EXPECT_EQ(ReadBytes(PagePath()), "old page");
}

// A page that is a link to /dev/full: the disk is full for every write.
class FullDiskTest : public DeskPageTest {
 protected:
  void SetUp() override { fs::create_symlink("/dev/full", PagePath()); }

  void ExpectDiskFull(const std::optional<CFileException>& error, const std::string& path) {
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->m_cause, CFileException::diskFull);
    EXPECT_EQ(error->GetErrorMessage(), path + " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。");
  }
};

orlenta::PageInputs StyledPage(SettingsRecord& record) {
  return {.record = record, .options = {.style_sheet = true}, .font_face = std::string(kFace)};
}

TEST_F(FullDiskTest, ReportsASmallPageWhenItIsClosed) {
  SettingsRecord record = ExampleRecord();
  CStdioFile page = orlenta::OpenDeskPage(Folder());
  ASSERT_FALSE(FileErrorOf([&] { orlenta::WriteDeskPage(page, StyledPage(record)); }).has_value());
  ExpectDiskFull(FileErrorOf([&] { page.Close(); }), PagePath());
}

TEST_F(FullDiskTest, ReportsALargePageWhileItIsWritten) {
  SettingsRecord record = ExampleRecord();
  record.urls.fill(std::string(10000, 'u'));
  CStdioFile page = orlenta::OpenDeskPage(Folder());
  ExpectDiskFull(FileErrorOf([&] { orlenta::WriteDeskPage(page, StyledPage(record)); }),
                 PagePath());
  // The page is incomplete, so closing it must not look like success either.
  ExpectDiskFull(FileErrorOf([&] { page.Close(); }), PagePath());
}

TEST_F(FullDiskTest, NamesThePageByItsFullPathWhenTheFolderIsRelative) {
  fs::path previous = fs::current_path();
  fs::current_path(dir_.path());
  std::string full_path = (fs::current_path() / "desk.htm").string();
  CStdioFile page = orlenta::OpenDeskPage("./");
  fs::current_path(previous);
  page.WriteString("x");
  ExpectDiskFull(FileErrorOf([&] { page.Close(); }), full_path);
}

}  // namespace
