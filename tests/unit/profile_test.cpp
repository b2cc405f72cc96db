/*
 * Checks platform::ProfileFile against real files in a temporary folder. A test either puts raw
 * bytes in the INI file or lets a write create it, then compares what the string and integer reads
 * return, or the exact bytes that a write leaves. No state is carried between calls except the
 * file itself, so the order of reads, writes and outside edits within a test is part of what it
 * checks. Integer parsing runs from a table through one parameterised test.
 */
#include "os/profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "profile_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::ProfileEntry;
using platform::ProfileFile;
using testing_support::NamesIn;
using testing_support::NewFileText;
using testing_support::ProfileFileTest;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

TEST_F(ProfileFileTest, MissingFileGivesDefaultsAndIsNotCreatedByReads) {
  EXPECT_EQ(profile_.GetProfileString("s", "A", "fallback"), "fallback");
  EXPECT_EQ(profile_.GetProfileInt("s", "N", 5), 5);
  // This has to come after both reads, since it shows that neither of them left a file behind.
  EXPECT_FALSE(fs::exists(Ini()));
}

// The integer default stands in for a value with nothing in it, not for one that is no number: the
// table further down has "abc" read as 0.
TEST_F(ProfileFileTest, PresentEmptyKeyIsEmptyStringButDefaultInteger) {
  WriteBytes(Ini(), "[s]\nA=\nN=\n");
  EXPECT_EQ(profile_.GetProfileString("s", "A", "fallback"), "");
  EXPECT_EQ(profile_.GetProfileInt("s", "N", 5), 5);
}

TEST_F(ProfileFileTest, StringReadsStopAt4095Bytes) {
  const std::string exact(platform::kProfileStringLimit, 'e');
  const std::string longer = std::string(platform::kProfileStringLimit, 'l') + "TAIL";
  WriteBytes(Ini(), "[s]\nE=" + exact + "\nL=" + longer + "\n");
  EXPECT_EQ(profile_.GetProfileString("s", "E", ""), exact);
  // The literal pins the constant. The value is kProfileStringLimit bytes of "l" plus four more,
  // so a read that stops at 4095 loses exactly "TAIL"; with another limit the two sides would
  // differ.
  EXPECT_EQ(profile_.GetProfileString("s", "L", ""), longer.substr(0, 4095));
}

// As the C string a profile read fills: a hand-edited NUL ends the value,
// whatever follows it on the line.
TEST_F(ProfileFileTest, ValuesEndAtTheirFirstNulByte) {
  // The s suffix gives the string its full length; as a plain literal it would end at the first
  // NUL. The literal is split after "12\0" because "\03" would be read as one octal escape instead
  // of a NUL and the digit 3.
  WriteBytes(Ini(),
             "[s]\nFOLDER=/home/u/notes.txt\0/\nLEADING=\0rest\nQUOTED=\"a\0b\"\nN=12\0"
             "3\n"
             "Z=\0\n"s);
  EXPECT_EQ(profile_.GetProfileString("s", "FOLDER", ""), "/home/u/notes.txt");
  // The key is present, so the value is empty and the fallback is not used.
  EXPECT_EQ(profile_.GetProfileString("s", "LEADING", "fallback"), "");
  // The closing quote lies behind the NUL, yet the opening one must not stay in the result.
  EXPECT_EQ(profile_.GetProfileString("s", "QUOTED", ""), "a");
  // Digits behind the NUL do not count, so this is 12 and not 123. Z has nothing before its NUL
  // and so falls back like an empty value.
  EXPECT_EQ(profile_.GetProfileInt("s", "N", 77), 12);
  EXPECT_EQ(profile_.GetProfileInt("s", "Z", 77), 77);
}

// One row of the integer table: the stored text goes after "N=" as it is, and the name becomes
// part of the test's name, so it must be unique and hold no blanks or punctuation.
struct IntegerCase {
  const char* name;
  const char* stored;
  int expected;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the fixture's own.
class GetProfileIntTest : public ProfileFileTest,
                          public testing::WithParamInterface<IntegerCase> {};

TEST_P(GetProfileIntTest, ReadsLikeWindows) {
  WriteBytes(Ini(), std::string("[s]\nN=") + GetParam().stored + "\n");
  // No row has 77 as its parsed number, so a result of 77 can come from the default alone.
  EXPECT_EQ(profile_.GetProfileInt("s", "N", 77), GetParam().expected);
}

// Parsing stops at the first character that cannot continue the number, so "1 2" gives 1 and
// "0x1F" gives 0. Numbers out of range are held at the nearest limit and do not wrap: 2147483648
// gives INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Values, GetProfileIntTest,
    testing::Values(IntegerCase{"Plain", "12", 12}, IntegerCase{"LeadingBlank", " 12", 12},
                    IntegerCase{"QuotedWithBlanks", "\" \t12\"", 12},
                    IntegerCase{"Negative", "-3", -3}, IntegerCase{"PlusSign", "+4", 4},
                    IntegerCase{"TrailingLetters", "12abc", 12},
                    IntegerCase{"StopsAtBlank", "1 2", 1}, IntegerCase{"HexIsZero", "0x1F", 0},
                    IntegerCase{"LettersAreZero", "abc", 0}, IntegerCase{"SignAlone", "-", 0},
                    IntegerCase{"EmptyIsDefault", "", 77},
                    IntegerCase{"BlanksAreDefault", "  ", 77},
                    IntegerCase{"Largest", "2147483647", INT_MAX},
                    IntegerCase{"Smallest", "-2147483648", INT_MIN},
                    IntegerCase{"JustOverLargest", "2147483648", INT_MAX},
                    IntegerCase{"FarOverLargest", "99999999999999999999999", INT_MAX},
                    IntegerCase{"FarUnderSmallest", "-99999999999999999999999", INT_MIN}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return info.param.name; });

TEST_F(ProfileFileTest, WriteProfileIntWritesSignedDecimal) {
  EXPECT_FALSE(profile_.WriteProfileInt("s", "N", -42));
  // INT_MIN has no positive counterpart in an int, so code that negates the number before printing
  // it would overflow here.
  EXPECT_FALSE(profile_.WriteProfileInt("s", "M", INT_MIN));
  EXPECT_EQ(ReadBytes(Ini()), NewFileText("[s]\nN=-42\nM=-2147483648\n"));
  EXPECT_EQ(profile_.GetProfileInt("s", "M", 0), INT_MIN);
}

TEST_F(ProfileFileTest, FirstWriteCreatesFolderAndFile) {
  const ProfileFile nested(dir_.File("config/orlenta/orlenta.ini"));
  EXPECT_FALSE(nested.WriteProfileString("KOBARRA ORLENTA-FONT", "FONT-TYPE", "ＭＳ 明朝"));
  EXPECT_EQ(ReadBytes(nested.path()), NewFileText("[KOBARRA ORLENTA-FONT]\nFONT-TYPE=ＭＳ 明朝\n"));
  EXPECT_EQ(nested.GetProfileString("kobarra orlenta-font", "font-type", ""), "ＭＳ 明朝");
}

TEST_F(ProfileFileTest, AFileWithASeedReadsTheSeedUntilItsFirstWriteStartsFromIt) {
  const std::string seed_text = "; prepared\r\n[s]\r\nA=seeded\r\nB=kept\r\n";
  WriteBytes(dir_.File("seed.ini"), seed_text);
  const ProfileFile seeded(dir_.File("moved/orlenta.ini"), dir_.File("seed.ini"));
  EXPECT_EQ(seeded.GetProfileString("s", "A", ""), "seeded");
  EXPECT_EQ(seeded.GetProfileInt("s", "N", 7), 7);
  // Reading through the seed must not create the file, because once the file exists the seed is no
  // longer looked at.
  EXPECT_FALSE(fs::exists(seeded.path()));

  EXPECT_FALSE(seeded.WriteProfileString("s", "A", "new"));
  // The first write carries over the whole seed, its comment and CRLF line ends included, and
  // changes A's line alone.
  EXPECT_EQ(ReadBytes(seeded.path()), "; prepared\r\n[s]\r\nA=new\r\nB=kept\r\n");
  EXPECT_EQ(ReadBytes(dir_.File("seed.ini")), seed_text);
  // The file is there now: the seed no longer counts.
  WriteBytes(dir_.File("seed.ini"), "[s]\r\nB=changed\r\n");
  EXPECT_EQ(seeded.GetProfileString("s", "B", ""), "kept");
}

TEST_F(ProfileFileTest, AMissingSeedIsAMissingFile) {
  const ProfileFile seeded(Ini(), dir_.File("no-seed.ini"));
  EXPECT_EQ(seeded.GetProfileString("s", "A", "default"), "default");
  EXPECT_FALSE(seeded.WriteProfileString("s", "A", "1"));
  EXPECT_EQ(ReadBytes(Ini()), NewFileText("[s]\nA=1\n"));
}

TEST_F(ProfileFileTest, ShiftJisBytesPassThroughUnchanged) {
  // These bytes are not valid UTF-8, so a write that checked or converted the encoding would fail
  // here.
  const std::string face = "\x82\x6C\x82\x72 \x96\xBE\x92\xA9";  // ＭＳ 明朝
  EXPECT_FALSE(profile_.WriteProfileString("s", "F", face));
  EXPECT_EQ(ReadBytes(Ini()), NewFileText("[s]\nF=" + face + "\n"));
  EXPECT_EQ(profile_.GetProfileString("s", "F", ""), face);
}

TEST_F(ProfileFileTest, EveryReadAndWriteSeesTheFileAsItIsNow) {
  // Two objects share one path. If profile_ worked from a copy kept since its first write, its
  // second write would drop the B that the other object added.
  const ProfileFile other(Ini());
  EXPECT_FALSE(profile_.WriteProfileString("s", "A", "1"));
  EXPECT_FALSE(other.WriteProfileString("s", "B", "2"));
  EXPECT_FALSE(profile_.WriteProfileString("s", "A", "3"));
  EXPECT_EQ(other.GetProfileString("s", "A", ""), "3");
  EXPECT_EQ(profile_.GetProfileString("s", "B", ""), "2");
  WriteBytes(Ini(), "[s]\nA=edited\n");
  EXPECT_EQ(profile_.GetProfileString("s", "A", ""), "edited");
}

TEST_F(ProfileFileTest, GroupWriteKeepsAHandEditedFileByteForByte) {
  // Mixes CRLF, LF and a lone CR with a byte order mark and a NUL, so a write that normalises any
  // of them shows up in the comparison.
  const std::string before =
      "\xEF\xBB\xBF; written by hand\r\n"
      "[Other Tool]\r\n"
      "keep = \"me\"  \r\n"
      "a line without equals\r\n"
      "\r\n"
      "[KOBARRA ORLENTA-ADDRESS]\r\n"
      "  url-1 = old\r\n"
      ";URL-2=commented out\n"
      "[unclosed\r"
      "Odd=\0bytes\r\n"s;
  WriteBytes(Ini(), before);
  const std::vector<ProfileEntry> group = {
      {"KOBARRA ORLENTA-ADDRESS", "URL-1", "https://a.example/"},
      {"KOBARRA ORLENTA-ADDRESS", "URL-2", ""},
      {"KOBARRA ORLENTA-NICKNAME", "NAME-1", "製作者サイト"},
  };
  EXPECT_FALSE(profile_.WriteProfileGroup(group));
  // "[unclosed" is no header, so the address section runs on to the end of the old text and the
  // new URL-2 goes there. The commented-out URL-2 does not count as the key. The existing url-1
  // keeps its indent, case and blanks, and just its value changes.
  EXPECT_EQ(ReadBytes(Ini()),
            "\xEF\xBB\xBF; written by hand\r\n"
            "[Other Tool]\r\n"
            "keep = \"me\"  \r\n"
            "a line without equals\r\n"
            "\r\n"
            "[KOBARRA ORLENTA-ADDRESS]\r\n"
            "  url-1 = https://a.example/\r\n"
            ";URL-2=commented out\n"
            "[unclosed\r"
            "Odd=\0bytes\r\n"
            "URL-2=\r\n"
            "[KOBARRA ORLENTA-NICKNAME]\r\n"
            "NAME-1=製作者サイト\r\n"s);
  EXPECT_EQ(profile_.GetProfileString("Other Tool", "KEEP", ""), "me");
}

TEST_F(ProfileFileTest, ValueWithLineEndsCannotInjectKeys) {
  EXPECT_FALSE(profile_.WriteProfileString("s", "A", "x\r\nB=injected"));
  // CR and LF each become one blank, which gives the two blanks after "x".
  EXPECT_EQ(profile_.GetProfileString("s", "A", ""), "x  B=injected");
  EXPECT_EQ(profile_.GetProfileString("s", "B", "none"), "none");
}

}  // namespace
