// Our font descriptions as the system's LOGFONT and back.
#include "backends/win32/win32_fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FaceCase {
  const char* name;
  std::string face;
  std::string kept;
};

class LogFontFaceTest : public testing::TestWithParam<FaceCase> {};

// A LOGFONT holds 31 bytes of face; a longer one, possible only by editing
// the settings file, is cut after its last whole character that fits.
TEST_P(LogFontFaceTest, KeepsWholeCharactersUpTo31Bytes) {
  ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  platform::FontDescription font;
  font.lfFaceName = GetParam().face;
  EXPECT_EQ(std::string(platform::win32::LogFontOf(font).lfFaceName), GetParam().kept);
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogFontFaceTest,
    testing::Values(
        FaceCase{"Fits", "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9",
                 "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9"},
        FaceCase{"AsciiCutAt31", Repeated("a", 40), Repeated("a", 31)},
        // あ x 20: the 16th would take bytes 31 and 32.
        FaceCase{"DoubleByteNotSplit", Repeated("\x82\xa0", 20), Repeated("\x82\xa0", 15)},
        FaceCase{"HalfWidthKatakanaAreOneByte", Repeated("\xb6", 40), Repeated("\xb6", 31)}),
    [](const testing::TestParamInfo<FaceCase>& info) { return info.param.name; });

TEST(LogFontTest, CarriesEveryFieldThereAndBack) {
  platform::FontDescription font;
  font.lfHeight = 14;
  font.lfWeight = FW_BOLD;
  font.lfUnderline = true;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfPitchAndFamily = FF_MODERN;
  font.lfFaceName = "Impact";
  platform::FontDescription back;
  platform::win32::CopyChosenFont(platform::win32::LogFontOf(font), back);
  EXPECT_EQ(back.lfHeight, 14);
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  EXPECT_TRUE(back.lfUnderline);
  EXPECT_FALSE(back.lfItalic);
  EXPECT_EQ(back.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_EQ(back.lfPitchAndFamily, FF_MODERN);
  EXPECT_EQ(back.lfFaceName, "Impact");
}

}  // namespace
