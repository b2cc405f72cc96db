#include "platform/profile.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::ProfileEntry;
using platform::ProfileFile;
using testing_support::NamesIn;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

class ProfileFileTest : public testing::Test {
 protected:
  std::string Ini() const { return dir_.File("orlenta.ini"); }

  testing_support::TempDir dir_;
  ProfileFile profile_{Ini()};
};

TEST_F(ProfileFileTest, MissingFileGivesDefaultsAndIsNotCreatedByReads) {
  EXPECT_EQ(profile_.GetProfileString("s", "A", "fallback"), "fallback");
  EXPECT_EQ(profile_.GetProfileInt("s", "N", 5), 5);
  EXPECT_FALSE(fs::exists(Ini()));
}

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
  EXPECT_EQ(profile_.GetProfileString("s", "L", ""), longer.substr(0, 4095));
}

struct IntegerCase {
  const char* name;
  const char* stored;
  int expected;
};

class GetProfileIntTest : public ProfileFileTest,
                          public testing::WithParamInterface<IntegerCase> {};

TEST_P(GetProfileIntTest, ReadsLikeWindows) {
  WriteBytes(Ini(), std::string("[s]\nN=") + GetParam().stored + "\n");
  EXPECT_EQ(profile_.GetProfileInt("s", "N", 77), GetParam().expected);
}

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
  EXPECT_FALSE(profile_.WriteProfileInt("s", "M", INT_MIN));
  EXPECT_EQ(ReadBytes(Ini()), "[s]\nN=-42\nM=-2147483648\n");
  EXPECT_EQ(profile_.GetProfileInt("s", "M", 0), INT_MIN);
}

TEST_F(ProfileFileTest, FirstWriteCreatesFolderAndFile) {
  const ProfileFile nested(dir_.File("config/orlenta/orlenta.ini"));
  EXPECT_FALSE(nested.WriteProfileString("KOBARRA ORLENTA-FONT", "FONT-TYPE", "ＭＳ 明朝"));
  EXPECT_EQ(ReadBytes(nested.path()), "[KOBARRA ORLENTA-FONT]\nFONT-TYPE=ＭＳ 明朝\n");
  EXPECT_EQ(nested.GetProfileString("kobarra orlenta-font", "font-type", ""), "ＭＳ 明朝");
}

TEST_F(ProfileFileTest, ShiftJisBytesPassThroughUnchanged) {
  const std::string face = "\x82\x6C\x82\x72 \x96\xBE\x92\xA9";  // ＭＳ 明朝
  EXPECT_FALSE(profile_.WriteProfileString("s", "F", face));
  EXPECT_EQ(ReadBytes(Ini()), "[s]\nF=" + face + "\n");
  EXPECT_EQ(profile_.GetProfileString("s", "F", ""), face);
}

TEST_F(ProfileFileTest, EveryReadAndWriteSeesTheFileAsItIsNow) {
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
  EXPECT_EQ(profile_.GetProfileString("s", "A", ""), "x  B=injected");
  EXPECT_EQ(profile_.GetProfileString("s", "B", "none"), "none");
}

TEST_F(ProfileFileTest, WriteThroughARegularFileFailsAndChangesNothing) {
  WriteBytes(dir_.File("plain"), "not a folder");
  for (const char* path : {"plain/orlenta.ini", "plain/sub/orlenta.ini"}) {
    const ProfileFile blocked(dir_.File(path));
    EXPECT_EQ(blocked.WriteProfileString("s", "A", "1"), std::errc::not_a_directory) << path;
    EXPECT_EQ(blocked.GetProfileString("s", "A", "fallback"), "fallback");
  }
  EXPECT_EQ(ReadBytes(dir_.File("plain")), "not a folder");
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"plain"});
}

// Permission bits do not hold back root, so these writes run in a child that
// has dropped to an ordinary user when the tests run as root.
constexpr uid_t kNobody = 65534;

struct DeniedCase {
  const char* name;
  fs::perms folder;
  std::optional<fs::perms> file;  // no file when empty
};

void PrintTo(const DeniedCase& c, std::ostream* os) { *os << c.name; }

class DeniedWriteTest : public ProfileFileTest, public testing::WithParamInterface<DeniedCase> {
 protected:
  void SetUp() override {
    folder_ = dir_.path() / "settings";
    fs::create_directory(folder_);
    if (GetParam().file) {
      WriteBytes(folder_ / "orlenta.ini", kOriginal);
      Restrict(folder_ / "orlenta.ini", *GetParam().file);
    }
    Restrict(folder_, GetParam().folder);
    // The fixture's own folder must let the other user through.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::others_exec);
  }
  void TearDown() override { fs::permissions(folder_, fs::perms::owner_all); }

  static void Restrict(const fs::path& path, fs::perms perms) {
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(path, perms);
  }

  // The error of a write made by an unprivileged process.
  std::error_code WriteAsOrdinaryUser() const {
    const pid_t child = ::fork();
    if (child == 0) {
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(255);
      }
      const ProfileFile profile((folder_ / "orlenta.ini").string());
      ::_exit(profile.WriteProfileString("s", "A", "new").value());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 255) << "could not drop privileges";
    return {WEXITSTATUS(status), std::generic_category()};
  }

  static constexpr char kOriginal[] = "[s]\nA=old\n";
  fs::path folder_;
};

TEST_P(DeniedWriteTest, FailsAndLeavesTheFolderAsItWas) {
  const std::set<std::string> names_before = NamesIn(folder_);
  EXPECT_EQ(WriteAsOrdinaryUser(), std::errc::permission_denied);
  EXPECT_EQ(NamesIn(folder_), names_before);
  if (GetParam().file) {
    EXPECT_EQ(ReadBytes(folder_ / "orlenta.ini"), kOriginal);
  }
}

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kFolderReadOnly =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kFolderWritable = kFolderReadOnly | fs::perms::owner_write;

INSTANTIATE_TEST_SUITE_P(
    Cases, DeniedWriteTest,
    testing::Values(DeniedCase{"ReadOnlyFile", kFolderWritable, kReadOnly},
                    DeniedCase{"ReadOnlyFolder", kFolderReadOnly,
                               kReadOnly | fs::perms::owner_write},
                    DeniedCase{"NewFileInReadOnlyFolder", kFolderReadOnly, std::nullopt},
                    // Rebuilding it from nothing would lose every other key.
                    DeniedCase{"UnreadableFile", kFolderWritable, fs::perms::owner_write}),
    [](const testing::TestParamInfo<DeniedCase>& info) { return info.param.name; });

}  // namespace
