// The folder chooser's rule of the Windows program: lower case by the
// characters of the system's code page, and a final "\".
#include <windows.h>

#include <gtest/gtest.h>

#include "window/output_folder_rule.h"

namespace {

using orlenta::ChosenOutputFolder;

TEST(NativeFolderRuleTest, LowersShiftJisPathsByCharactersAndEndsThemInABackslash) {
  ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  const orlenta::FolderRule& rule = orlenta::NativeFolderRule();
  // Ｄｏｃｓ\一覧表: full-width capitals lowered, 表's trail byte 0x5C kept.
  EXPECT_EQ(ChosenOutputFolder("C:\\\x82\x63\x82\x8F\x82\x83\x82\x93\\\x88\xEA\x97\x97\x95\x5C", "",
                               rule),
            "c:\\\x82\x84\x82\x8F\x82\x83\x82\x93\\\x88\xEA\x97\x97\x95\x5C\\");
  EXPECT_EQ(ChosenOutputFolder("C:\\", "", rule), "c:\\");
  EXPECT_EQ(ChosenOutputFolder("", "C:\\windows\\Web\\Wallpaper\\", rule),
            "C:\\windows\\Web\\Wallpaper\\");
}

}  // namespace
