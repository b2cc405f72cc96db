// The output folder's rules of the Windows program: the wallpaper folder until
// one is chosen; a chosen one lower-cased by the characters of the system's
// code page, with a final "\".
#include "app/platform_rules.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "backends/win32/win32_backend.h"

namespace {

using orlenta::ChosenOutputFolder;

TEST(OutputFolderRulesTest, GiveTheWallpaperFolderThenLowerAChosenShiftJisPathByCharacters) {
  ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  const platform::win32::Win32Backend shell;
  const orlenta::OutputFolderRules rules = orlenta::FindOutputFolderRules(shell);
  EXPECT_EQ(rules.default_folder, "C:\\windows\\Web\\Wallpaper\\");
  // Ｄｏｃｓ\一覧表: full-width capitals lowered, 表's trail byte 0x5C kept.
  EXPECT_EQ(ChosenOutputFolder("C:\\\x82\x63\x82\x8F\x82\x83\x82\x93\\\x88\xEA\x97\x97\x95\x5C", "",
                               rules.chosen),
            "c:\\\x82\x84\x82\x8F\x82\x83\x82\x93\\\x88\xEA\x97\x97\x95\x5C\\");
  EXPECT_EQ(ChosenOutputFolder("C:\\", "", rules.chosen), "c:\\");
  EXPECT_EQ(ChosenOutputFolder("", "C:\\windows\\Web\\Wallpaper\\", rules.chosen),
            "C:\\windows\\Web\\Wallpaper\\");
}

}  // namespace
