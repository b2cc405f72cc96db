/*
 * Pins the Japanese message that CFileException gives for each cause and the file that a failed
 * settings save names. The message tests build an exception from a cause and a file name and read
 * the text back. The last test goes through OfSettingsSave, which picks file and cause from a
 * std::error_code.
 */
#include "os/file_exception.h"

#include <gtest/gtest.h>

#include <system_error>

#include "os/profile_lock.h"

namespace {

// A cause and the full text expected for it, with the file name already in its place.
struct CauseMessage {
  CFileException::Cause cause;
  const char* message;
};

// Every cause's message for the file /srv/pages/desk.htm.
constexpr CauseMessage kCauseMessages[] = {
    {CFileException::none, "ｴﾗｰはありませんでした。"},
    {CFileException::generic, "/srv/pages/desk.htm へのｱｸｾｽ中に不明なｴﾗｰが発生しました。"},
    {CFileException::fileNotFound, "/srv/pages/desk.htm が見つかりませんでした。"},
    {CFileException::badPath, "/srv/pages/desk.htm には無効なﾊﾟｽが含まれています。"},
    {CFileException::tooManyOpenFiles,
     "開いているﾌｧｲﾙが多すぎるため、/srv/pages/desk.htm を開けませんでした。"},
    {CFileException::accessDenied, "/srv/pages/desk.htm へのｱｸｾｽは拒否されました。"},
    {CFileException::invalidFile,
     "/srv/pages/desk.htm へ無効なﾌｧｲﾙ ﾊﾝﾄﾞﾙが関連付けられていました。"},
    {CFileException::removeCurrentDir,
     "現在のﾃﾞｨﾚｸﾄﾘ /srv/pages/desk.htm は削除できませんでした。"},
    {CFileException::directoryFull,
     "/srv/pages/desk.htm を作成できませんでした。そのﾃﾞｨﾚｸﾄﾘはいっぱいです。"},
    {CFileException::badSeek, "/srv/pages/desk.htm のｼｰｸに失敗しました。"},
    {CFileException::hardIO, "/srv/pages/desk.htm へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。"},
    {CFileException::sharingViolation, "/srv/pages/desk.htm へのｱｸｾｽ中に共有違反が発生しました。"},
    {CFileException::lockViolation, "/srv/pages/desk.htm へのｱｸｾｽ中にﾛｯｸ違反が発生しました。"},
    {CFileException::diskFull, "/srv/pages/desk.htm へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"},
    {CFileException::endOfFile, "/srv/pages/desk.htm の末尾以降にｱｸｾｽしようとしました。"},
};

TEST(FileErrorMessage, EveryCauseHasItsMessageWithTheFileName) {
  for (const CauseMessage& row : kCauseMessages) {
    CFileException error(row.cause, "/srv/pages/desk.htm");
    EXPECT_EQ(error.GetErrorMessage(), row.message) << "cause " << row.cause;
    // what() must give the same text as GetErrorMessage(), so code that catches the exception by
    // its standard base reads the same message.
    EXPECT_STREQ(error.what(), row.message) << "cause " << row.cause;
  }
}

TEST(FileErrorMessage, KeepsAPlaceholderInsideTheFileNameAsItIs) {
  // The name itself holds %1. If the text were searched again after the name was put in, the name
  // would be inserted into itself.
  CFileException error(CFileException::badPath, "/tmp/%1/desk.htm");
  EXPECT_EQ(error.GetErrorMessage(), "/tmp/%1/desk.htm には無効なﾊﾟｽが含まれています。");
}

TEST(FileErrorMessage, ReadsACauseOutsideTheListAsAnUnknownError) {
  // 99 matches no listed cause, so the message is the one of generic, still with the file name.
  CFileException error(static_cast<CFileException::Cause>(99), "a.htm");
  EXPECT_EQ(error.GetErrorMessage(), "a.htm へのｱｸｾｽ中に不明なｴﾗｰが発生しました。");
}

// A save that could not take the settings lock sends the user to the lock's
// file; any other failure of the save, to the settings file.
TEST(SettingsSaveFailure, NamesTheLockFileOnlyForAnErrorOfTheLock) {
  const std::string settings = "/home/user/.config/orlenta/orlenta.ini";
  // The same number goes into all three error codes, so the category alone decides which file is
  // named.
  const int denied = static_cast<int>(std::errc::permission_denied);
  const struct {
    std::error_code error;
    std::string file;
  } cases[] = {
      {{denied, platform::ProfileLockCategory()}, platform::ProfileLock::LockedFileOf(settings)},
      {{denied, std::generic_category()}, settings},
      {{denied, std::system_category()}, settings},
  };
  for (const auto& row : cases) {
    const CFileException failure = CFileException::OfSettingsSave(row.error, settings);
    EXPECT_EQ(failure.m_strFileName, row.file) << row.error.category().name();
    // The cause comes from the number by the write mapping, whichever category the error has.
    EXPECT_EQ(failure.m_cause, CFileException::WriteErrorToCause(denied));
  }
}

}  // namespace
