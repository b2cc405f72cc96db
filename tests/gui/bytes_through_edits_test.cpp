#include <gmock/gmock.h>

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>

#include "gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "support/settings_file.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing::HasSubstr;
using testing_support::ReadBytes;

// "メモ" in Shift-JIS, a folder name in Latin-1, and control characters: none
// of them is UTF-8 text a widget could hold as it is.
constexpr char kShiftJisName[] = "\x83\x81\x83\x82";
constexpr char kLatin1Url[] = "file:///srv/caf\xE9.html";
constexpr char kControlCharactersName[] = "\x01\t\x7F";

// Values that are not UTF-8 in link slots and in the output folder, which
// exists under its Latin-1 name.
class BytesThroughEditsTest : public MainWindowTest {
 protected:
  BytesThroughEditsTest() : folder_(dir_.File("r\xE9sum\xE9") + "/") {
    std::filesystem::create_directory(folder_);
    WriteSettings(std::string("[KOBARRA ORLENTA-ADDRESS]\r\nURL-2=") + kLatin1Url +
                  "\r\n[KOBARRA ORLENTA-NICKNAME]\r\nNAME-2=" + kShiftJisName +
                  "\r\nNAME-3=" + kControlCharactersName +
                  "\r\n[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + folder_ + "\r\n");
  }

  std::string Stored(const char* section, const char* key) const {
    return StoredValue(app_.m_pszProfileName, section, key);
  }

  const std::string folder_;
};

TEST_F(BytesThroughEditsTest, CloseWritesUntouchedValuesBackByteForByte) {
  ASSERT_TRUE(Open());

  window()->close();

  EXPECT_EQ(Stored("KOBARRA ORLENTA-ADDRESS", "URL-2"), kLatin1Url);
  EXPECT_EQ(Stored("KOBARRA ORLENTA-NICKNAME", "NAME-2"), kShiftJisName);
  EXPECT_EQ(Stored("KOBARRA ORLENTA-NICKNAME", "NAME-3"), kControlCharactersName);
  EXPECT_EQ(Stored("KOBARRA ORLENTA-STATE", "SAVE_FOLDER"), folder_);
}

TEST_F(BytesThroughEditsTest, PageGoesIntoTheFolderWithTheSameBytes) {
  ASSERT_TRUE(Open());

  GenerateConfirmed();

  EXPECT_THAT(ReadBytes(folder_ + "desk.htm"),
              HasSubstr(std::string("<A HREF=\"") + kLatin1Url + "\" TARGET=\"_self\">" +
                        kShiftJisName + "</A><BR><BR>\r\n"));
}

TEST_F(BytesThroughEditsTest, TextTypedAfterAValueThatIsNoUtf8KeepsItsBytes) {
  ASSERT_TRUE(Open());
  QTest::mouseClick(Control(ids::NameEditId(2)), Qt::LeftButton);
  Press(Qt::Key_End);
  Commit(QStringLiteral("帳"));

  window()->close();

  EXPECT_EQ(Stored("KOBARRA ORLENTA-NICKNAME", "NAME-2"), std::string(kShiftJisName) + "帳");
}

}  // namespace
}  // namespace window_test
