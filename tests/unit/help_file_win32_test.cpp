// F1's help page on Windows: named like the executable, beside it.
#include "framework/help_file.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct HelpCase {
  const char* name;
  std::string executable;
  std::string app_name;
  std::string help_file;
};

class HelpFileTest : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpFileTest, IsAnHtmlPageBesideTheExecutableNamedLikeIt) {
  // In code page 932 the byte 0x5C after a lead byte belongs to a character. Under another code
  // page it would be read as a separator and the Shift-JIS case would mean something else.
  ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  EXPECT_EQ(platform::HelpFileFor(GetParam().executable, GetParam().app_name),
            GetParam().help_file);
}

// The extension is replaced whatever its case, and the rest stays as it is: ORLENTA.EXE gives
// ORLENTA.html on the same share.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileTest,
    testing::Values(
        HelpCase{"Ascii", "C:\\Tools\\orlenta.exe", "orlenta", "C:\\Tools\\orlenta.html"},
        // 表示\ソフト.exe: the trail bytes 0x5C are no separators.
        HelpCase{"ShiftJisNames", "C:\\\x95\x5c\x8e\xa6\\\x83\x5c\x83\x74\x83\x67.exe",
                 "\x83\x5c\x83\x74\x83\x67", "C:\\\x95\x5c\x8e\xa6\\\x83\x5c\x83\x74\x83\x67.html"},
        HelpCase{"UncShare", "\\\\server\\tools\\ORLENTA.EXE", "ORLENTA",
                 "\\\\server\\tools\\ORLENTA.html"}),
    [](const testing::TestParamInfo<HelpCase>& info) { return info.param.name; });

}  // namespace
