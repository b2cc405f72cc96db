// On a Japanese Windows the program's strings are Shift-JIS, the ANSI code
// page: what it writes into the settings file and the page are the bytes a
// hand-edited file would hold. Its messages are its own texts, in UTF-8,
// naming a Shift-JIS path as its characters.
#include <gtest/gtest.h>

#include <string>

#include "os/file_exception.h"
#include "page/desk_page.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// 製作者サイト and ＭＳ 明朝 in code page 932.
constexpr char kSjisMakersSite[] = "\x90\xbb\x8d\xec\x8e\xd2\x83\x54\x83\x43\x83\x67";
constexpr char kSjisMsMincho[] = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";

class ShiftJisTextsTest : public testing::Test {
 protected:
  testing_support::TempDir dir_;
  platform::ProfileFile profile_{dir_.File("orlenta.ini")};
};

TEST_F(ShiftJisTextsTest, TheFirstSaveWritesTheJapaneseDefaultsInShiftJis) {
  const orlenta::SettingsRecord record =
      orlenta::ReadStoredSettings(profile_, "C:\\windows\\Web\\Wallpaper\\").record;
  ASSERT_FALSE(orlenta::WriteLinkGroup(profile_, record));
  EXPECT_NE(ReadBytes(profile_.path()).find(std::string("\r\nNAME-1=") + kSjisMakersSite + "\r\n"),
            std::string::npos);
}

TEST_F(ShiftJisTextsTest, AHandEditedShiftJisFileReadsAsTheProgramsOwnTexts) {
  WriteBytes(profile_.path(),
             std::string("[KOBARRA ORLENTA-NICKNAME]\r\nNAME-1=") + kSjisMakersSite +
                 "\r\n[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=" + kSjisMsMincho + "\r\n");
  const orlenta::StoredSettings stored = orlenta::ReadStoredSettings(profile_, "");
  const platform::ProfileFile first_run(dir_.File("none.ini"));
  const orlenta::StoredSettings defaults = orlenta::ReadStoredSettings(first_run, "");
  EXPECT_EQ(stored.record.names[0], defaults.record.names[0]);
  EXPECT_EQ(stored.font_face, defaults.font_face);
}

TEST_F(ShiftJisTextsTest, ThePageNamesTheDefaultFaceInShiftJis) {
  orlenta::SettingsRecord record;
  CStdioFile page = orlenta::OpenDeskPage(dir_.File(""));
  orlenta::WriteDeskPage(page,
                         orlenta::GatherPageInputs(record, {}, orlenta::ReadFontFace(profile_)));
  page.Close();
  EXPECT_NE(ReadBytes(dir_.File("desk.htm")).find(std::string("FACE=\"") + kSjisMsMincho + "\""),
            std::string::npos);
}

// 表示 ends in the byte of "\" in code page 932.
TEST(ShiftJisMessagesTest, FileErrorMessagesNameAShiftJisPathByItsCharacters) {
  EXPECT_EQ(
      CFileException(CFileException::badPath, "C:\\\x95\x5c\x8e\xa6\\desk.htm").GetErrorMessage(),
      "C:\\表示\\desk.htm には無効なﾊﾟｽが含まれています。");
}

}  // namespace
