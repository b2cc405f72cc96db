// The page file on POSIX: a refused open as another user, what is no
// regular file, a symbolic link, a full disk.
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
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
using testing_support::TempDir;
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

// What cannot hold a page is refused before anything is written: the open of
// a FIFO would wait for a reader, a device would take the page as its input.
TEST_F(DeskPageTest, RefusesAPagePathThatIsNoRegularFileAsAccessDenied) {
  struct NoPageCase {
    const char* name;
    std::function<void(const std::string& page)> make;
  };
  const NoPageCase kCases[] = {
      {"AFifo", [](const std::string& page) { ASSERT_EQ(::mkfifo(page.c_str(), 0600), 0); }},
      {"ALinkToAFifo",
       [this](const std::string& page) {
         ASSERT_EQ(::mkfifo(dir_.File("fifo").c_str(), 0600), 0);
         fs::create_symlink(dir_.File("fifo"), page);
       }},
      {"ALinkToADevice", [](const std::string& page) { fs::create_symlink("/dev/null", page); }},
  };
  for (const NoPageCase& row : kCases) {
    SCOPED_TRACE(row.name);
    TempDir folder;
    const std::string page = folder.File("desk.htm");
    row.make(page);
    auto error = FileErrorOf([&] { orlenta::OpenDeskPage(folder.File("")); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->m_cause, CFileException::accessDenied);
    EXPECT_EQ(error->GetErrorMessage(), page + " へのｱｸｾｽは拒否されました。");
  }
}

// The link stays a link, as the settings file's does.
TEST_F(DeskPageTest, WritesAPageReachedThroughALinkIntoItsTarget) {
  fs::create_directory(dir_.path() / "site");
  const fs::path target = dir_.path() / "site" / "start.htm";
  WriteBytes(target, "old page");
  fs::create_symlink(target, PagePath());
  SettingsRecord record = ExampleRecord();
  const std::string page = Generate(record, false);
  EXPECT_TRUE(fs::is_symlink(PagePath()));
  EXPECT_EQ(ReadBytes(target), page);
  EXPECT_NE(page.find("</HTML>"), std::string::npos);
  EXPECT_EQ(testing_support::NamesIn(dir_.path() / "site"), std::set<std::string>{"start.htm"});
}

// A disk that is full for the page: no file of this process may grow beyond
// a few bytes while it lives, and the write that would is refused with EFBIG
// in place of the signal.
class FullDiskTest : public DeskPageTest {
 protected:
  class FileSizeLimit {
   public:
    FileSizeLimit() {
      ::getrlimit(RLIMIT_FSIZE, &previous_);
      previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
      const rlimit tiny{.rlim_cur = 16, .rlim_max = previous_.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() {
      ::setrlimit(RLIMIT_FSIZE, &previous_);
      std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

   private:
    rlimit previous_{};
    void (*previous_handler_)(int) = nullptr;
  };

  void ExpectDiskFull(const std::optional<CFileException>& error, const std::string& path) {
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->m_cause, CFileException::diskFull);
    EXPECT_EQ(error->GetErrorMessage(), path + " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。");
  }
};

orlenta::PageInputs StyledPage(SettingsRecord& record) {
  return {.record = record, .options = {.style_sheet = true}, .font_face = std::string(kFace)};
}

// Every page goes out when it is closed, so the close reports it, whatever
// its size, and the old page stays whole.
TEST_F(FullDiskTest, ReportsAPageThatDoesNotFitWhenItIsClosedAndKeepsTheOldPage) {
  struct PageSizeCase {
    const char* name;
    std::size_t url_size;
  };
  constexpr PageSizeCase kCases[] = {{"ASmallPage", 0}, {"ALargePage", 10000}};
  for (const PageSizeCase& row : kCases) {
    SCOPED_TRACE(row.name);
    WriteBytes(PagePath(), "old page");
    SettingsRecord record = ExampleRecord();
    record.urls.fill(std::string(row.url_size, 'u'));
    CStdioFile page = orlenta::OpenDeskPage(Folder());
    ASSERT_FALSE(
        FileErrorOf([&] { orlenta::WriteDeskPage(page, StyledPage(record)); }).has_value());
    std::optional<CFileException> error;
    {
      FileSizeLimit full;
      error = FileErrorOf([&] { page.Close(); });
    }
    ExpectDiskFull(error, PagePath());
    EXPECT_EQ(ReadBytes(PagePath()), "old page");
    EXPECT_EQ(testing_support::NamesIn(dir_.path()), std::set<std::string>{"desk.htm"});
  }
}

TEST_F(FullDiskTest, NamesThePageByItsFullPathWhenTheFolderIsRelative) {
  fs::path previous = fs::current_path();
  fs::current_path(dir_.path());
  std::string full_path = (fs::current_path() / "desk.htm").string();
  CStdioFile page = orlenta::OpenDeskPage("./");
  fs::current_path(previous);
  page.WriteString(std::string(100, 'x'));
  FileSizeLimit full;
  ExpectDiskFull(FileErrorOf([&] { page.Close(); }), full_path);
}

}  // namespace
