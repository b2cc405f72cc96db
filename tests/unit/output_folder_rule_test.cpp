#include "window/output_folder_rule.h"

#include <gtest/gtest.h>

namespace {

using orlenta::ChosenOutputFolder;

struct FolderCase {
  const char* name;
  std::string chosen;
  std::string expected;
};

constexpr char kKept[] = "C:\\windows\\Web\\Wallpaper\\";

class WindowsFolderRuleTest : public testing::TestWithParam<FolderCase> {};

TEST_P(WindowsFolderRuleTest, LowersByCharactersAndEndsInOneBackslash) {
  EXPECT_EQ(ChosenOutputFolder(GetParam().chosen, kKept, orlenta::kWindowsFolderRule),
            GetParam().expected);
}

// Shift-JIS: 一覧表 = 88 EA 97 97 95 5C (表's trail byte is 0x5C);
// Ｄｏｃｓ = 82 63 82 8F 82 83 82 93, ｄ = 82 84.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsFolderRuleTest,
    testing::Values(
        FolderCase{"Wallpaper", "C:\\Windows\\Web\\Wallpaper", "c:\\windows\\web\\wallpaper\\"},
        FolderCase{"DriveRoot", "C:\\", "c:\\"},
        FolderCase{"UncShare", "\\\\Server\\Share\\Pages", "\\\\server\\share\\pages\\"},
        FolderCase{"TrailByteIsNoSeparator", "C:\\Data\\\x88\xEA\x97\x97\x95\x5C",
                   "c:\\data\\\x88\xEA\x97\x97\x95\x5C\\"},
        FolderCase{"FullWidthCapitals", "D:\\\x82\x63\x82\x8F\x82\x83\x82\x93",
                   "d:\\\x82\x84\x82\x8F\x82\x83\x82\x93\\"},
        FolderCase{"NothingChosenKeepsTheOldFolderAsItIs", "", kKept}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinuxFolderRule, KeepsTheCaseAndEndsInOneSlash) {
  const std::string kept = "/home/u/Desktop/";
  EXPECT_EQ(ChosenOutputFolder("/home/u/Web Pages", kept, orlenta::kLinuxFolderRule),
            "/home/u/Web Pages/");
  EXPECT_EQ(ChosenOutputFolder("/", kept, orlenta::kLinuxFolderRule), "/");
  EXPECT_EQ(ChosenOutputFolder("/srv/ＤＯＣＳ/一覧表", kept, orlenta::kLinuxFolderRule),
            "/srv/ＤＯＣＳ/一覧表/");
  EXPECT_EQ(ChosenOutputFolder("", kept, orlenta::kLinuxFolderRule), kept);
}

}  // namespace
