/*
 * Checks that a program's display name is its file name without the folder and without what
 * follows the last dot. Each case pairs the path's bytes with their code page, since a separator
 * can be told from a trail byte only when the code page is known.
 */
#include "framework/display_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::CodePage;

struct NameCase {
  const char* name;
  CodePage code_page;
  // Both strings are bytes in code_page, not always UTF-8.
  std::string executable;
  std::string display_name;
};

class DisplayNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameTest, IsTheFileNameUpToItsLastDot) {
  EXPECT_EQ(platform::DisplayNameFromExecutable(GetParam().executable, GetParam().code_page),
            GetParam().display_name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayNameTest,
    testing::Values(
        NameCase{"Exe", CodePage::kShiftJis, "C:\\Tools\\prog.exe", "prog"},
        NameCase{"SeveralDots", CodePage::kShiftJis, "C:\\Tools\\a.b.exe", "a.b"},
        NameCase{"DotOnlyInFolder", CodePage::kUtf8, "/opt/orlenta.d/orlenta", "orlenta"},
        NameCase{"NoDirectory", CodePage::kUtf8, "orlenta", "orlenta"},
        // 表's trail byte 0x5C is no separator.
        NameCase{"TrailByteBackslash", CodePage::kShiftJis, "C:\\Tools\\\x95\x5C.exe", "\x95\x5C"},
        NameCase{"Utf8Name", CodePage::kUtf8, "/opt/オルレンタ.bin", "オルレンタ"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
