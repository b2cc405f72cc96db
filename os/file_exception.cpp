/*
 * Turns error codes and causes into exceptions that carry a finished message. The constructor
 * formats the text once, from the cause's template and the file name, so what() only hands out a
 * stored string. For a settings save, the error's category first decides which file is named.
 */
#include "os/file_exception.h"

#include <array>
#include <string_view>
#include <utility>

#include "os/profile_lock.h"
#include "os/program_text.h"
#include "os/ui_text.h"

namespace {

// Indexed by cause; "%1" stands for the file name.
constexpr std::array<std::string_view, CFileException::endOfFile + 1> kMessages = {
    "ｴﾗｰはありませんでした。",                                 // none
    "%1 へのｱｸｾｽ中に不明なｴﾗｰが発生しました。",                // generic
    "%1 が見つかりませんでした。",                             // fileNotFound
    "%1 には無効なﾊﾟｽが含まれています。",                      // badPath
    "開いているﾌｧｲﾙが多すぎるため、%1 を開けませんでした。",   // tooManyOpenFiles
    "%1 へのｱｸｾｽは拒否されました。",                           // accessDenied
    "%1 へ無効なﾌｧｲﾙ ﾊﾝﾄﾞﾙが関連付けられていました。",         // invalidFile
    "現在のﾃﾞｨﾚｸﾄﾘ %1 は削除できませんでした。",               // removeCurrentDir
    "%1 を作成できませんでした。そのﾃﾞｨﾚｸﾄﾘはいっぱいです。",  // directoryFull
    "%1 のｼｰｸに失敗しました。",                                // badSeek
    "%1 へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。",        // hardIO
    "%1 へのｱｸｾｽ中に共有違反が発生しました。",                 // sharingViolation
    "%1 へのｱｸｾｽ中にﾛｯｸ違反が発生しました。",                  // lockViolation
    "%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。",            // diskFull
    "%1 の末尾以降にｱｸｾｽしようとしました。",                   // endOfFile
};

// endOfFile is 14, so the table has 15 entries; a cause of 15 or -1 gets entry 1, the generic
// text.
std::string_view MessageTemplate(CFileException::Cause cause) {
  // A cause outside the list reads as an unknown error, not as a stray index.
  if (cause < CFileException::none || cause > CFileException::endOfFile) {
    return kMessages[CFileException::generic];
  }
  return kMessages[cause];
}

}  // namespace

// GetErrorMessage() reads the cause and the name, so both must stay declared before message_.
// Changing either afterwards leaves what() as it was.
CFileException::CFileException(Cause cause, std::string file_name)
    : m_cause(cause), m_strFileName(std::move(file_name)), message_(GetErrorMessage()) {}

CFileException CFileException::OfSettingsSave(const std::error_code& error,
                                              const std::string& settings_path) {
  // The error number alone cannot tell a lock failure from a write failure; the category can.
  const bool of_the_lock = error.category() == platform::ProfileLockCategory();
  return {WriteErrorToCause(error.value()),
          of_the_lock ? platform::ProfileLock::LockedFileOf(settings_path) : settings_path};
}

std::string CFileException::GetErrorMessage() const {
  return platform::UiFormat(MessageTemplate(m_cause), {platform::Utf8OfProgramText(m_strFileName)});
}
