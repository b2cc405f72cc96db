// Where the program finds its settings on Windows, seen from a real
// executable copied into folders named in code page 932.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/process_win32.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ChildProcess;

struct ExecutableCase {
  const char* name;
  std::string folder;      // under the test's folder
  std::string executable;  // copied there
  std::string settings;    // expected beside it
};

class SettingsBesideTheExecutableTest : public testing::TestWithParam<ExecutableCase> {
 protected:
  testing_support::TempDir dir_;
};

TEST_P(SettingsBesideTheExecutableTest, ReplacesTheLastThreeCharactersOfItsPathByIni) {
  ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  const std::string folder = dir_.File(GetParam().folder);
  const std::string executable = folder + "\\" + GetParam().executable;
  ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(::CopyFileA(testing_support::ProbePath().c_str(), executable.c_str(), TRUE));

  ChildProcess probe("\"" + executable + "\" settings-path");
  std::string settings_path;
  ASSERT_EQ(probe.Finish(&settings_path), 0);
  EXPECT_EQ(settings_path, folder + "\\" + GetParam().settings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsBesideTheExecutableTest,
    testing::Values(ExecutableCase{"Ascii", "tools", "orlenta.exe", "orlenta.ini"},
                    // 表示 / ソフト.exe: trail bytes 0x5C in the folder and the name.
                    ExecutableCase{"ShiftJisNames", "\x95\x5c\x8e\xa6",
                                   "\x83\x5c\x83\x74\x83\x67.exe", "\x83\x5c\x83\x74\x83\x67.ini"},
                    // Upper-case extension, as Windows may store it.
                    ExecutableCase{"UpperCaseExtension", "Program Files", "ORLENTA.EXE",
                                   "ORLENTA.ini"}),
    [](const testing::TestParamInfo<ExecutableCase>& info) { return info.param.name; });

}  // namespace
