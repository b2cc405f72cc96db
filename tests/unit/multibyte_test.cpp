/*
 * Checks string helpers that must step through text by whole characters in Shift-JIS or UTF-8. The
 * same bytes can mean different things in the two, so the calls name a code page. The difficult
 * inputs are Shift-JIS characters whose second byte equals an ASCII letter or backslash, and
 * malformed sequences.
 */
#include "os/multibyte.h"

#include <gtest/gtest.h>

namespace {

using platform::CodePage;

// Shift-JIS bytes: 表 = 95 5C (its trail byte is a backslash), 一 = 88 EA,
// 覧 = 97 97, Ａ = 82 60, ａ = 82 81, Ｄｏｃｓ = 82 63 82 8F 82 83 82 93.
const std::string kSjisHyo = "\x95\x5C";
// Three double-byte characters, 一覧表, so the last byte is 5C without being a backslash.
const std::string kSjisIchiranHyo = "\x88\xEA\x97\x97\x95\x5C";

// The pair 95 5C must come out in the same order; reversing byte by byte would give 5C 95.
TEST(ReverseCharacters, KeepsShiftJisDoubleByteCharactersWhole) {
  EXPECT_EQ(platform::ReverseCharacters("ab" + kSjisHyo + "c", CodePage::kShiftJis),
            "c" + kSjisHyo + "ba");
}

TEST(ReverseCharacters, KeepsUtf8SequencesWhole) {
  EXPECT_EQ(platform::ReverseCharacters("aオb明", CodePage::kUtf8), "明bオa");
}

TEST(ReverseCharacters, TreatsBrokenSequencesAsSingleBytes) {
  // A lone lead byte at the end, and a UTF-8 lead without its continuation.
  EXPECT_EQ(platform::ReverseCharacters("a\x95", CodePage::kShiftJis),
            "\x95"
            "a");
  // E3 starts a three-byte sequence, but "a" cannot continue it, so E3 is moved as a character of
  // its own.
  EXPECT_EQ(platform::ReverseCharacters("\xE3"
                                        "ab",
                                        CodePage::kUtf8),
            "ba\xE3");
}

struct LowerCase {
  const char* name;
  CodePage code_page;
  std::string input;
  std::string expected;
};

void PrintTo(const LowerCase& c, std::ostream* os) { *os << c.name; }

class LowerCharactersTest : public testing::TestWithParam<LowerCase> {};

TEST_P(LowerCharactersTest, LowersCapitalsAsWholeCharacters) {
  EXPECT_EQ(platform::LowerCharacters(GetParam().input, GetParam().code_page), GetParam().expected);
}

// The distance from capital to small letter varies in Shift-JIS: 82 63 to 82 84 adds 21 hex, 83 B6
// to 83 D6 adds 20. Within Cyrillic it even shifts: 84 4E becomes 84 7E, but 84 4F becomes 84 80,
// because 7F is not a valid trail byte and is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, LowerCharactersTest,
    testing::Values(
        LowerCase{"AsciiPath", CodePage::kShiftJis, "C:\\Windows\\Web", "c:\\windows\\web"},
        LowerCase{"FullWidthLatin", CodePage::kShiftJis, "\x82\x63\x82\x8F\x82\x83\x82\x93",
                  "\x82\x84\x82\x8F\x82\x83\x82\x93"},
        // 表's trail byte 0x5C and 覧's 0x97 are not touched.
        LowerCase{"KanjiUnchanged", CodePage::kShiftJis, "C:\\Data\\" + kSjisIchiranHyo,
                  "c:\\data\\" + kSjisIchiranHyo},
        // Trail bytes in the A-Z range belong to their character: ア = 83 41.
        LowerCase{"TrailByteInAsciiRange", CodePage::kShiftJis, "\x83\x41", "\x83\x41"},
        LowerCase{"GreekOmega", CodePage::kShiftJis, "\x83\xB6", "\x83\xD6"},
        LowerCase{"CyrillicEnAndO", CodePage::kShiftJis, "\x84\x4E\x84\x4F", "\x84\x7E\x84\x80"},
        LowerCase{"CyrillicYa", CodePage::kShiftJis, "\x84\x60", "\x84\x91"},
        LowerCase{"HalfWidthKatakana", CodePage::kShiftJis, "\xB1", "\xB1"},
        LowerCase{"Utf8FullWidth", CodePage::kUtf8, "Ｄｏｃｓ", "ｄｏｃｓ"},
        LowerCase{"Utf8GreekCyrillic", CodePage::kUtf8, "ΩЯЁ", "ωяё"},
        LowerCase{"Utf8Kanji", CodePage::kUtf8, "C:\\Data\\一覧表", "c:\\data\\一覧表"},
        // Overlong forms of Α and Ａ are not those letters: they stay, byte for byte.
        LowerCase{"Utf8OverlongGreekKept", CodePage::kUtf8, "\xE0\x8E\x91", "\xE0\x8E\x91"},
        LowerCase{"Utf8FourByteOverlongGreekKept", CodePage::kUtf8, "\xF0\x80\x8E\x91",
                  "\xF0\x80\x8E\x91"},
        LowerCase{"Utf8FourByteOverlongFullWidthKept", CodePage::kUtf8, "\xF0\x8F\xBC\xA1Ａ",
                  "\xF0\x8F\xBC\xA1ａ"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndsWithCase {
  const char* name;
  CodePage code_page;
  std::string text;
  bool ends_with_backslash;
};

class EndsWithSingleByteTest : public testing::TestWithParam<EndsWithCase> {};

// The byte counts only if it is a character by itself, which can't be told from the last byte
// alone.
TEST_P(EndsWithSingleByteTest, SeesOnlyAStandAloneByte) {
  EXPECT_EQ(platform::EndsWithSingleByte(GetParam().text, '\\', GetParam().code_page),
            GetParam().ends_with_backslash);
}

// 表 ends in 5C and must give false, while a real backslash behind it gives true. In UTF-8 the
// bytes of a multibyte character are 80 hex or higher, so none can pass for a backslash. Empty
// text has no last character and gives false.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndsWithSingleByteTest,
    testing::Values(
        EndsWithCase{"DriveRoot", CodePage::kShiftJis, "C:\\", true},
        EndsWithCase{"TrailByteOfHyo", CodePage::kShiftJis, "C:\\Data\\" + kSjisIchiranHyo, false},
        EndsWithCase{"BackslashAfterHyo", CodePage::kShiftJis, "C:\\" + kSjisHyo + "\\", true},
        EndsWithCase{"NoSeparator", CodePage::kShiftJis, "C:\\temp", false},
        EndsWithCase{"Empty", CodePage::kShiftJis, "", false},
        EndsWithCase{"Utf8Kanji", CodePage::kUtf8, "C:\\一覧表", false},
        EndsWithCase{"Utf8Separator", CodePage::kUtf8, "C:\\一覧表\\", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
