/*
 * Calls the functions behind the command line directly: telling what the arguments ask for,
 * printing version and usage, refusing arguments, and generating the page or exporting bookmarks
 * from a settings file. The functions that print take a stream and return an exit status, so a
 * test compares both without starting a program. In the settings tests the file must be written
 * before the call, since the function gets only a path to it; afterwards the test reads the
 * streams and, on success, the file produced.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "os/program_text.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"
#include "support/temp_dir.h"

namespace {

using orlenta::CommandLineRequest;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The command line speaks in the code page, as its arguments and paths are.
std::string Said(std::string_view utf8) { return platform::ProgramTextOf(utf8); }

// The arguments leave out the program name, so an empty list is a plain start. The views point at
// string literals, which outlive the stored parameters.
struct ParseCase {
  const char* name;
  std::vector<std::string_view> arguments;
  CommandLineRequest expected;
};

// GoogleTest finds this by the argument's type and shows the name in its messages, instead of a
// dump of the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseCommandLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, TellsWhatTheArgumentsAskFor) {
  EXPECT_EQ(orlenta::ParseCommandLine(GetParam().arguments), GetParam().expected);
}

// The list has to match as a whole: "--generate" alone is a request, but with "/tmp" after it the
// result is kUnknown. "--export-bookmarks" needs exactly one file, and after it, not before. An
// empty argument differs from no arguments and is unknown too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTest,
    testing::Values(
        ParseCase{"NoArguments", {}, CommandLineRequest::kWindow},
        ParseCase{"Generate", {"--generate"}, CommandLineRequest::kGenerate},
        ParseCase{"Version", {"--version"}, CommandLineRequest::kVersion},
        ParseCase{"VersionShort", {"-v"}, CommandLineRequest::kVersion},
        ParseCase{"Help", {"--help"}, CommandLineRequest::kHelp},
        ParseCase{"HelpShort", {"-h"}, CommandLineRequest::kHelp},
        ParseCase{"ShortFormsAreCaseSensitive", {"-V"}, CommandLineRequest::kUnknown},
        ParseCase{"ShortFormWithTwoDashes", {"--h"}, CommandLineRequest::kUnknown},
        ParseCase{"ShortFormsTogether", {"-hv"}, CommandLineRequest::kUnknown},
        ParseCase{"OptionsAreCaseSensitive", {"--Generate"}, CommandLineRequest::kUnknown},
        ParseCase{"WithoutDashes", {"generate"}, CommandLineRequest::kUnknown},
        ParseCase{"ToolkitOption", {"-platform"}, CommandLineRequest::kUnknown},
        ParseCase{"EmptyArgument", {""}, CommandLineRequest::kUnknown},
        ParseCase{"TwoOptions", {"--generate", "--help"}, CommandLineRequest::kUnknown},
        ParseCase{"OptionWithAValue", {"--generate", "/tmp"}, CommandLineRequest::kUnknown},
        ParseCase{"ExportBookmarks",
                  {"--export-bookmarks", "bookmarks.html"},
                  CommandLineRequest::kExportBookmarks},
        ParseCase{
            "ExportBookmarksWithoutAFile", {"--export-bookmarks"}, CommandLineRequest::kUnknown},
        ParseCase{"ExportBookmarksWithTwoFiles",
                  {"--export-bookmarks", "a.html", "b.html"},
                  CommandLineRequest::kUnknown},
        ParseCase{"FileBeforeExportBookmarks",
                  {"bookmarks.html", "--export-bookmarks"},
                  CommandLineRequest::kUnknown}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(PrintVersion, PrintsTheVersionLineOfTheWindow) {
  const auto controls = orlenta::res::Dialog102().controls;
  // The expected text is looked up by control id in the dialog's own template, so the test holds
  // when the version changes, as long as window and command line agree.
  const auto version =
      std::ranges::find(controls, orlenta::res::IDC_VERSION_LINE, &platform::ControlTemplate::id);
  // Must stop the test here, as the end iterator may not be dereferenced below.
  ASSERT_NE(version, controls.end());
  std::ostringstream out;
  EXPECT_EQ(orlenta::PrintVersion(out), orlenta::kExitSuccess);
  EXPECT_EQ(out.str(), std::string(version->text) + "\n");
}

TEST(PrintUsage, NamesEveryOptionInJapanese) {
  std::ostringstream out;
  EXPECT_EQ(orlenta::PrintUsage("orlenta", out), orlenta::kExitSuccess);
  EXPECT_TRUE(
      out.str().starts_with(Said("使い方: orlenta [--generate | --export-bookmarks FILE | -v | "
                                 "--version | -h | --help]\n")));
  // The two leading spaces tie a match to the list of options: the usage line names the same
  // options, but with a single space or a bracket before them.
  for (const char* option :
       {"  --generate  ", "  --export-bookmarks FILE\n", "  -v, --version  ", "  -h, --help  "}) {
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
  }
}

TEST(RejectArguments, NamesThemThenGivesTheUsageOnTheErrorStream) {
  std::ostringstream usage, err;
  // The usage is captured first, so the expected error text is one line naming the arguments,
  // joined by a space, followed by exactly what PrintUsage writes.
  orlenta::PrintUsage("orlenta", usage);
  const std::vector<std::string_view> arguments = {"--gen", "x"};
  EXPECT_EQ(orlenta::RejectArguments(arguments, "orlenta", err), orlenta::kExitUsage);
  EXPECT_EQ(err.str(), Said("orlenta: 使えない引数です: --gen x\n") + usage.str());
}

// A settings file beside an output folder; SAVE_FOLDER names the folder.
class GenerateFromSettingsTest : public testing::Test {
 protected:
  // The trailing slash matters: the tests form the expected path by appending "desk.htm" directly
  // to this string.
  GenerateFromSettingsTest() : folder_(dir_.path().string() + "/out/") {
    std::filesystem::create_directory(folder_);
  }

  // The state section comes last in the file so that the given lines fall into it. An empty string
  // leaves the section without entries, which is how a test gets a missing SAVE_FOLDER.
  void WriteSettings(const std::string& state_lines) {
    WriteBytes(dir_.File("orlenta.ini"),
               "[KOBARRA ORLENTA-ADDRESS]\nURL-1=https://例え.jp/\n"
               "[KOBARRA ORLENTA-NICKNAME]\nNAME-1=日本語の名前\n"
               "[KOBARRA ORLENTA-FONT]\nFONT-TYPE=ＭＳ ゴシック\n"
               "[KOBARRA ORLENTA-STATE]\n" +
                   state_lines);
  }

  // The default folder is one that should not exist, so a test that stores SAVE_FOLDER succeeds
  // only if the stored value is the one used.
  int Generate(const std::string& default_folder = "/nonexistent/") {
    return orlenta::GenerateFromSettings(platform::ProfileFile(dir_.File("orlenta.ini")),
                                         default_folder, "orlenta", out_, err_);
  }

  // Declared before folder_, because members are initialised in this order and folder_ is built
  // from its path.
  TempDir dir_;
  std::string folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(GenerateFromSettingsTest, WritesThePageWithTheStoredFlagAndFaceAndPrintsItsPath) {
  WriteSettings("SAVE_FOLDER=" + folder_ + "\nSTYLE_CHECK=1\n");
  EXPECT_EQ(Generate(), orlenta::kExitSuccess);
  EXPECT_EQ(out_.str(), folder_ + "desk.htm\n");
  EXPECT_EQ(err_.str(), "");
  const std::string page = ReadBytes(folder_ + "desk.htm");
  EXPECT_NE(page.find("<STYLE TYPE=\"text/css\">"), std::string::npos);
  EXPECT_NE(page.find("<FONT FACE=\"ＭＳ ゴシック\" SIZE=5>"), std::string::npos);
  EXPECT_NE(page.find("<A HREF=\"https://例え.jp/\" TARGET=\"_self\">日本語の名前</A>"),
            std::string::npos);
}

TEST_F(GenerateFromSettingsTest, LeavesTheStyleSheetOutWhenTheFlagIsOff) {
  WriteSettings("SAVE_FOLDER=" + folder_ + "\nSTYLE_CHECK=0\n");
  EXPECT_EQ(Generate(), orlenta::kExitSuccess);
  // Matching from the first byte through the closing HEAD tag shows that nothing stands between
  // the title and the end of the head.
  EXPECT_TRUE(ReadBytes(folder_ + "desk.htm")
                  .starts_with("<HTML><HEAD><TITLE>Orlenta V1.00</TITLE>\r\n</HEAD>\r\n"));
}

TEST_F(GenerateFromSettingsTest, UsesTheDefaultFolderWhenNoneIsStored) {
  WriteSettings("");
  EXPECT_EQ(Generate(folder_), orlenta::kExitSuccess);
  EXPECT_EQ(out_.str(), folder_ + "desk.htm\n");
}

TEST_F(GenerateFromSettingsTest, AMissingFolderGivesTheStopBoxMessageAndStatusOne) {
  // This folder is never created, and the test expects the call to report it rather than create
  // it.
  const std::string missing = dir_.path().string() + "/missing/";
  WriteSettings("SAVE_FOLDER=" + missing + "\n");
  EXPECT_EQ(Generate(), orlenta::kExitFileError);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "orlenta: " + missing + Said("desk.htm には無効なﾊﾟｽが含まれています。\n"));
}

// A settings file with two filled slots and one with a name alone.
class ExportBookmarksFromSettingsTest : public testing::Test {
 protected:
  // Slot 1 has address and name, slot 2 only a name, slot 3 only an address. The names are stored
  // in the code page, as Said gives them.
  ExportBookmarksFromSettingsTest() {
    WriteBytes(
        dir_.File("orlenta.ini"),
        "[KOBARRA ORLENTA-ADDRESS]\nURL-1=https://one.example/\nURL-3=https://three.example/\n"
        "[KOBARRA ORLENTA-NICKNAME]\nNAME-1=" +
            Said("日本語 &amp; 名前") + "\nNAME-2=" + Said("名前だけ") + "\n");
  }

  // The file is a full path, so the export succeeds although the default folder passed here should
  // not exist.
  int Export(const std::string& file) {
    return orlenta::ExportBookmarksFromSettings(platform::ProfileFile(dir_.File("orlenta.ini")),
                                                "/nonexistent/", file, "orlenta", out_, err_);
  }

  TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ExportBookmarksFromSettingsTest, WritesTheFilledSlotsAndPrintsThePath) {
  const std::string file = dir_.File("bookmarks.html");
  EXPECT_EQ(Export(file), orlenta::kExitSuccess);
  EXPECT_EQ(out_.str(), file + "\n");
  EXPECT_EQ(err_.str(), "");
  const std::string text = ReadBytes(file);
  EXPECT_TRUE(text.starts_with("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"));
  // Slot 2 is left out for want of an address, and slot 3 shows its address as title. The name in
  // slot 1 already holds "&amp;" and comes out the same, not as "&amp;amp;". The expected text
  // does not go through Said: the file is UTF-8 whatever the code page.
  EXPECT_TRUE(
      text.ends_with("<DL><p>\n"
                     "    <DT><A HREF=\"https://one.example/\">日本語 &amp; 名前</A>\n"
                     "    <DT><A HREF=\"https://three.example/\">https://three.example/</A>\n"
                     "</DL><p>\n"))
      << text;
}

// A file that cannot be written: the window's stop-box message, status 1, and
// whatever was there stays.
struct UnwritableCase {
  const char* name;
  const char* file;  // in the test's folder
  // Begins with the space that parts it from the path in the error line.
  const char* message;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ExportBookmarksUnwritableTest : public ExportBookmarksFromSettingsTest,
                                      public testing::WithParamInterface<UnwritableCase> {};

TEST_P(ExportBookmarksUnwritableTest, GivesTheStopBoxMessageAndStatusOne) {
  // Made for both rows, though only the "Folder" row aims at it: there the target is itself a
  // folder, and it must still be there and empty afterwards.
  std::filesystem::create_directory(dir_.path() / "folder");
  const std::string file = dir_.path().string() + "/" + GetParam().file;
  EXPECT_EQ(Export(file), orlenta::kExitFileError);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "orlenta: " + file + Said(GetParam().message) + "\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path() / "folder"));
}

// The two failures give different messages with the same status: a parent folder that does not
// exist makes the path invalid, while a target that is a folder is reported as access denied.
INSTANTIATE_TEST_SUITE_P(
    Files, ExportBookmarksUnwritableTest,
    testing::Values(UnwritableCase{"MissingFolder", "missing/bookmarks.html",
                                   " には無効なﾊﾟｽが含まれています。"},
                    UnwritableCase{"Folder", "folder", " へのｱｸｾｽは拒否されました。"}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

}  // namespace
