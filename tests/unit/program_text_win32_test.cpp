// Text in UTF-8, from outside or the program's own, as the program's strings
// hold it under code page 932, and back. Cases are spelled in UTF-8, the Shift-JIS answers in
// escapes.
#include "os/program_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// 東京の天気 and 表示 (whose trail byte 0x5C is the byte of "\") in code page 932.
const std::string kSjisTokyoWeather = "\x93\x8c\x8b\x9e\x82\xcc\x93\x56\x8b\x43";
const std::string kSjisDisplay = "\x95\x5c\x8e\xa6";

class ProgramTextTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  }
};

struct TextCase {
  const char* name;
  std::string utf8;
  std::string text;
  std::optional<std::string> path;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ProgramTextCaseTest : public ProgramTextTest, public testing::WithParamInterface<TextCase> {};

// What the code page spells exactly comes back as it was, for a message.
TEST_P(ProgramTextCaseTest, ConvertsToTheCodePageAndBackAndRefusesAPathItCannotSpell) {
  EXPECT_EQ(platform::ProgramTextOf(GetParam().utf8), GetParam().text);
  EXPECT_EQ(platform::ExactProgramTextOf(GetParam().utf8), GetParam().path);
  if (GetParam().path) {
    EXPECT_EQ(platform::Utf8OfProgramText(*GetParam().path), GetParam().utf8);
  }
}

// é and 〜 (U+301C, which code page 932 spells only by the look-alike of
// U+FF5E) have no spelling of their own there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramTextCaseTest,
    testing::Values(TextCase{"Empty", "", "", ""},
                    TextCase{"Ascii", "C:\\Users\\u\\a b.html", "C:\\Users\\u\\a b.html",
                             "C:\\Users\\u\\a b.html"},
                    TextCase{"Japanese", "東京の天気", kSjisTokyoWeather, kSjisTokyoWeather},
                    TextCase{"TrailByteOfABackslash", "C:\\表示\\a", "C:\\" + kSjisDisplay + "\\a",
                             "C:\\" + kSjisDisplay + "\\a"},
                    TextCase{"HalfWidthKatakana", "ｶﾅ", "\xb6\xc5", "\xb6\xc5"},
                    TextCase{"AccentedLetter", "café", "caf?", std::nullopt},
                    TextCase{"NoBestFitLookAlike", "a〜b", "a?b", std::nullopt},
                    TextCase{"CharacterOutsideTheBasicPlane", "a😀b", "a?b", std::nullopt},
                    TextCase{"NotUtf8", "a\xff-b", "a?-b", std::nullopt},
                    TextCase{"NulKept", "a\0b"s, "a\0b"s, "a\0b"s}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST_F(ProgramTextTest, AUrlKeepsItsAsciiAndEscapesEveryOtherByte) {
  EXPECT_EQ(platform::ProgramUrlOf("https://例え.jp/天気?q=東京&x=%E3%81%82#é"),
            "https://%E4%BE%8B%E3%81%88.jp/%E5%A4%A9%E6%B0%97?q=%E6%9D%B1%E4%BA%AC&x=%E3%81%82"
            "#%C3%A9");
  EXPECT_EQ(platform::ProgramUrlOf("a\xff"), "a%FF");
  EXPECT_EQ(platform::ProgramUrlOf("https://a.example/%zz"), "https://a.example/%zz");
}

}  // namespace
