#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "backends/qt/qt_text.h"
#include "support/case_name.h"

namespace window_test {
namespace {

using platform::qt::ToBytes;
using platform::qt::ToQString;

// Byte strings a settings file may hold, and how a widget shows them.
struct BytesCase {
  const char* name;
  std::string bytes;
  QString shown;
};

const BytesCase kBytesCases[] = {
    {"Utf8Japanese", "メモ帳・下書き", QStringLiteral("メモ帳・下書き")},
    {"Utf8OutsideTheBasicPlane", "\xF0\x9F\x98\x80", QString::fromUcs4(U"\U0001F600", 1)},
    {"ShiftJis", "\x83\x81\x83\x82", QStringLiteral(u"\uEF83\uEF81\uEF83\uEF82")},
    {"Latin1", "caf\xE9", QStringLiteral(u"caf\uEFE9")},
    {"LoneContinuationByte", "a\x80z", QStringLiteral(u"a\uEF80z")},
    {"SequenceCutShort", "\xE3\x81", QStringLiteral(u"\uEFE3\uEF81")},
    {"SequenceCutByAnAsciiByte", "\xE3\x81x", QStringLiteral(u"\uEFE3\uEF81x")},
    {"OverlongSlash", "\xC0\xAF", QStringLiteral(u"\uEFC0\uEFAF")},
    {"OverlongThreeBytes", "\xE0\x80\xAF", QStringLiteral(u"\uEFE0\uEF80\uEFAF")},
    {"EncodedSurrogate", "\xED\xA0\x80", QStringLiteral(u"\uEFED\uEFA0\uEF80")},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", QStringLiteral(u"\uEFF4\uEF90\uEF80\uEF80")},
    {"NeverALeadByte", "\xFF\xFE", QStringLiteral(u"\uEFFF\uEFFE")},
    // A well-formed stand-in character itself is shown byte by byte, so that
    // it comes back as the same three bytes and not as the byte it stands for.
    {"StandInCharacterItself", "\xEE\xBF\xA9", QStringLiteral(u"\uEFEE\uEFBF\uEFA9")},
    {"ControlCharacters", "\x01\t\x7F", QStringLiteral(u"\u0001\t\u007F")},
};

class BytesInWidgetsTest : public testing::TestWithParam<BytesCase> {};

TEST_P(BytesInWidgetsTest, ShowAsTextAndComeBackByteForByte) {
  const QString shown = ToQString(GetParam().bytes);

  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_EQ(ToBytes(shown), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Values, BytesInWidgetsTest, testing::ValuesIn(kBytesCases), CaseName());

TEST(BytesInWidgets, EveryTwoByteStringComesBackUnchanged) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      // Built from two characters and not from a C string, so pairs with a zero byte keep their
      // length of two.
      const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(ToBytes(ToQString(bytes)), bytes) << std::hex << first << " " << second;
    }
  }
}

TEST(BytesInWidgets, TextTypedAroundAByteThatIsNoUtf8KeepsTheByte) {
  QString edited = ToQString("caf\xE9");
  edited.prepend(QStringLiteral("ル/"));
  edited.append(QStringLiteral("/é"));

  EXPECT_EQ(ToBytes(edited), "ル/caf\xE9/é");
}

}  // namespace
}  // namespace window_test
