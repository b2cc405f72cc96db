// On a Japanese Windows the program's texts are Shift-JIS, the ANSI code page:
// what it writes into the settings file and the page, and the messages it
// shows, are the bytes a hand-edited file or the system would hold.
#include <gtest/gtest.h>

#include <string>

#include "page/desk_page.h"
#include "platform/os/file_exception.h"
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
  orlenta::SettingsRecord record;
  orlenta::LoadSettings(profile_, "C:\\windows\\Web\\Wallpaper\\", record);
  ASSERT_FALSE(orlenta::WriteLinkGroup(profile_, record));
  EXPECT_NE(ReadBytes(profile_.path()).find(std::string("\r\nNAME-1=") + kSjisMakersSite + "\r\n"),
            std::string::npos);
}

TEST_F(ShiftJisTextsTest, AHandEditedShiftJisFileReadsAsTheProgramsOwnTexts) {
  WriteBytes(profile_.path(),
             std::string("[KOBARRA ORLENTA-NICKNAME]\r\nNAME-1=") + kSjisMakersSite +
                 "\r\n[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=" + kSjisMsMincho + "\r\n");
  orlenta::SettingsRecord record;
  orlenta::LoadSettings(profile_, "", record);
  EXPECT_EQ(record.names[0], orlenta::keys::kDefaultName1);
  EXPECT_EQ(orlenta::ReadFontFace(profile_), orlenta::keys::kDefaultFontType);
}

TEST_F(ShiftJisTextsTest, ThePageNamesTheDefaultFaceInShiftJis) {
  orlenta::SettingsRecord record;
  CStdioFile page = orlenta::OpenDeskPage(dir_.File(""));
  orlenta::WriteDeskPage(page, record, false, orlenta::ReadFontFace(profile_));
  page.Close();
  EXPECT_NE(ReadBytes(dir_.File("desk.htm")).find(std::string("FACE=\"") + kSjisMsMincho + "\""),
            std::string::npos);
}

// ｴﾗｰ, ﾊﾟｽ: half-width katakana are one byte each in code page 932.
TEST(ShiftJisMessagesTest, FileErrorMessagesSpellHalfWidthKatakanaInSingleBytes) {
  EXPECT_EQ(CFileException(CFileException::none, "").GetErrorMessage(),
            "\xb4\xd7\xb0\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd"
            "\x81\x42");
  EXPECT_NE(CFileException(CFileException::badPath, "C:\\x\\desk.htm")
                .GetErrorMessage()
                .find("C:\\x\\desk.htm \x82\xc9\x82\xcd\x96\xb3\x8c\xf8\x82\xc8\xca\xdf\xbd"),
            std::string::npos);
}

}  // namespace
