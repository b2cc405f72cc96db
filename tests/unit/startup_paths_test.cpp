/*
 * Checks how the settings path and the default output folder are worked out from plain strings. On
 * Windows the executable's path gives a file beside the program, and a second step moves it to the
 * application data folder when it cannot be written there. On Linux the path comes from
 * XDG_CONFIG_HOME or the home folder. Windows paths travel with a code page because in Shift-JIS
 * the byte 0x5C may be the second half of a character as well as a backslash. Whether a file is
 * writable or a folder exists is passed in as a flag, so nothing on disk is consulted.
 */
#include "app/startup_paths.h"

#include <gtest/gtest.h>

namespace {

using platform::CodePage;

struct PathCase {
  const char* name;
  CodePage code_page;
  std::string executable;
  std::string settings;
};

class SettingsPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, ReplacesTheLastThreeCharactersByIni) {
  EXPECT_EQ(orlenta::SettingsPathFromExecutable(GetParam().executable, GetParam().code_page),
            GetParam().settings);
}

// Shift-JIS: ツ = 83 63, ー = 81 5B, ル = 83 8B, 表 = 95 5C, 示 = 8E A6. Reversed,
// "表示" starts 8E A6 95 5C; overwriting three bytes leaves 表's trail byte
// 0x5C standing alone, and it comes back as a second backslash.
const std::string kSjisTool = "\x83\x63\x81\x5B\x83\x8B";
const std::string kSjisHyoji = "\x95\x5C\x8E\xA6";

// Three bytes are replaced, whether or not they are an extension: "prog.e" loses "g.e" and becomes
// "proini", and "a.co" becomes "aini". In UTF-8 the three bytes at the end of オルレンタ are the single
// character タ. DoubleByteEnding differs from a plain cut of the last three bytes, which would
// leave 95 instead of 5C. A path shorter than three bytes is replaced whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPathTest,
    testing::Values(
        PathCase{"Exe", CodePage::kShiftJis, "C:\\Tools\\prog.exe", "C:\\Tools\\prog.ini"},
        PathCase{"UpperCaseExe", CodePage::kShiftJis, "C:\\Tools\\PROG.EXE", "C:\\Tools\\PROG.ini"},
        PathCase{"OneLetterExtension", CodePage::kShiftJis, "C:\\Tools\\prog.e",
                 "C:\\Tools\\proini"},
        PathCase{"TwoLetterExtension", CodePage::kShiftJis, "C:\\Tools\\a.co", "C:\\Tools\\aini"},
        PathCase{"DoubleByteEnding", CodePage::kShiftJis, "C:\\" + kSjisTool + "\\" + kSjisHyoji,
                 "C:\\" + kSjisTool + "\\\\ini"},
        PathCase{"Utf8Ending", CodePage::kUtf8, "/opt/オルレンタ", "/opt/オルレンini"},
        PathCase{"ShorterThanThree", CodePage::kUtf8, "ab", "ini"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LocationCase {
  const char* name;
  // The .ini path next to the executable, in the form SettingsPathFromExecutable returns.
  std::string beside;
  bool writable;
  std::string app_data;
  // First the path to use, then the file beside the program that seeds it; the second is empty
  // when the settings do not move.
  orlenta::SettingsLocation expected;
};

class WindowsSettingsLocationTest : public testing::TestWithParam<LocationCase> {};

TEST_P(WindowsSettingsLocationTest, MovesToTheUsersApplicationDataOnlyWhenTheFileCannotBeWritten) {
  EXPECT_EQ(orlenta::WindowsSettingsLocation(GetParam().beside, GetParam().writable,
                                             GetParam().app_data, CodePage::kShiftJis),
            GetParam().expected);
}

// Shift-JIS: 表 = 95 5C, whose trail byte is no separator.
const std::string kSjisAppData = "C:\\Users\\\x95\x5C\\AppData\\Roaming";

// A move needs both a file that cannot be written and a known application data folder; with an
// empty folder the path stays beside the program even though writable is false. The file name is
// carried over, so desk.ini stays desk.ini, and the closing backslash of "C:\AppData\" is not
// doubled. In DoubleByteTrailIsNoSeparator the folder ends in 95 5C, so a separator must still be
// added; testing the last byte alone would leave it out.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsSettingsLocationTest,
    testing::Values(LocationCase{"WritableStaysBesideTheProgram",
                                 "C:\\Tools\\orlenta.ini",
                                 true,
                                 "C:\\Users\\u\\AppData\\Roaming",
                                 {"C:\\Tools\\orlenta.ini", ""}},
                    LocationCase{"ReadOnlyGoesToAppDataSeededByTheOneBeside",
                                 "C:\\Program Files\\Orlenta\\orlenta.ini",
                                 false,
                                 "C:\\Users\\u\\AppData\\Roaming",
                                 {"C:\\Users\\u\\AppData\\Roaming\\Orlenta\\orlenta.ini",
                                  "C:\\Program Files\\Orlenta\\orlenta.ini"}},
                    LocationCase{"TheRenamedProgramsNameIsKept",
                                 "C:\\Tools\\desk.ini",
                                 false,
                                 "C:\\AppData\\",
                                 {"C:\\AppData\\Orlenta\\desk.ini", "C:\\Tools\\desk.ini"}},
                    LocationCase{"DoubleByteTrailIsNoSeparator",
                                 "C:\\Tools\\orlenta.ini",
                                 false,
                                 kSjisAppData + "\x95\x5C",
                                 {kSjisAppData + "\x95\x5C\\Orlenta\\orlenta.ini",
                                  "C:\\Tools\\orlenta.ini"}},
                    LocationCase{"NoAppDataStaysBesideTheProgram",
                                 "C:\\Tools\\orlenta.ini",
                                 false,
                                 "",
                                 {"C:\\Tools\\orlenta.ini", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The path is 1012 characters long, 3 + 1000 + 1 + 8, well past the 260 of MAX_PATH, so a result
// cut to that size would fail here.
TEST(SettingsPath, HandlesPathsLongerThanTheSystemBuffer) {
  const std::string folder = "C:\\" + std::string(1000, 'd') + "\\";
  EXPECT_EQ(orlenta::SettingsPathFromExecutable(folder + "prog.exe", CodePage::kShiftJis),
            folder + "prog.ini");
}

// An absolute XDG_CONFIG_HOME wins over the home folder, and a slash at its end is not doubled.
TEST(LinuxSettingsPath, FollowsXdgConfigHome) {
  EXPECT_EQ(orlenta::LinuxSettingsPath("/tmp/cfg", "/home/u"), "/tmp/cfg/orlenta/orlenta.ini");
  EXPECT_EQ(orlenta::LinuxSettingsPath("/tmp/cfg/", "/home/u"), "/tmp/cfg/orlenta/orlenta.ini");
}

TEST(LinuxSettingsPath, FallsBackToDotConfigWhenUnsetEmptyOrRelative) {
  // The cast gives all the list elements the type const char*; with a bare nullptr the element
  // type could not be deduced.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/cfg"}) {
    EXPECT_EQ(orlenta::LinuxSettingsPath(xdg, "/home/u"), "/home/u/.config/orlenta/orlenta.ini")
        << (xdg ? xdg : "(unset)");
  }
}

// The result ends in exactly one slash whether or not the input had one. An empty desktop path
// falls back to home even when the flag says the folder exists.
TEST(LinuxDefaultOutputFolder, IsTheDesktopWhenItExistsElseHome) {
  EXPECT_EQ(orlenta::LinuxDefaultOutputFolder("/home/u/Desktop", "/home/u", true),
            "/home/u/Desktop/");
  EXPECT_EQ(orlenta::LinuxDefaultOutputFolder("/home/u/Desktop", "/home/u", false), "/home/u/");
  EXPECT_EQ(orlenta::LinuxDefaultOutputFolder("", "/home/u/", true), "/home/u/");
}

}  // namespace
