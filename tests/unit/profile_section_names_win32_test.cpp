// Our profile functions find a section by the name the system's own profile
// functions read from its header, in the ANSI code page 932, where the trail
// byte of a double-byte character may be "]".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/profile.h"
#include "support/temp_dir.h"

namespace {

using testing_support::WriteBytes;

// ゾ = 83 5D and ソ = 83 5C in code page 932.
constexpr char kZo[] = "\x83\x5D";
constexpr char kSo[] = "\x83\x5C";

std::string SystemValue(const std::string& path, const std::string& section,
                        const std::string& key) {
  char value[256] = {};
  ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "(none)", value, sizeof value,
                             path.c_str());
  return value;
}

// Each section's names, one after another, as the system lists them.
std::vector<std::string> SystemSectionNames(const std::string& path) {
  char names[1024] = {};
  const DWORD length = ::GetPrivateProfileSectionNamesA(names, sizeof names, path.c_str());
  std::vector<std::string> listed;
  for (DWORD at = 0; at < length; at += listed.back().size() + 1) listed.emplace_back(names + at);
  return listed;
}

struct HeaderCase {
  const char* name;
  std::string header;
  std::string section;  // the name the header gives
  std::string cut;      // the name up to the first "]"
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ProfileSectionNameTest : public testing::TestWithParam<HeaderCase> {
 protected:
  testing_support::TempDir dir_;
};

TEST_P(ProfileSectionNameTest, ReadsTheNameTheSystemReads) {
  const HeaderCase& c = GetParam();
  const std::string path = dir_.File("settings.ini");
  WriteBytes(path, c.header + "\r\nA=1\r\n");
  const platform::ProfileFile profile(path);

  ASSERT_EQ(SystemValue(path, c.section, "A"), "1");
  for (const std::string& section : {c.section, c.cut}) {
    EXPECT_EQ(profile.GetProfileString(section, "A", "(none)"), SystemValue(path, section, "A"))
        << testing::PrintToString(section);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSectionNameTest,
    testing::Values(HeaderCase{"TrailBracket", std::string("[") + kZo + "]", kZo, "\x83"},
                    HeaderCase{"TwoTrailBrackets", std::string("[") + kZo + kZo + "]",
                               std::string(kZo) + kZo, "\x83"},
                    HeaderCase{"TrailBackslash", std::string("[") + kSo + "]", kSo, kSo},
                    HeaderCase{"PlainBracketInside", "[a]b]", "a]b", "a"},
                    HeaderCase{"TextAfterTheHeader", std::string("[") + kZo + "] ;note", kZo,
                               "\x83"}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST(ProfileSectionNames, RepeatedWritesKeepOneSectionNamedWithATrailBracket) {
  const testing_support::TempDir dir;
  const std::string path = dir.File("settings.ini");
  const platform::ProfileFile profile(path);

  ASSERT_FALSE(profile.WriteProfileString(kZo, "A", "1"));
  ASSERT_FALSE(profile.WriteProfileString(kZo, "B", "2"));
  ASSERT_FALSE(profile.WriteProfileString(kZo, "A", "3"));

  EXPECT_EQ(SystemSectionNames(path), std::vector<std::string>{kZo});
  EXPECT_EQ(SystemValue(path, kZo, "A"), "3");
  EXPECT_EQ(SystemValue(path, kZo, "B"), "2");
}

}  // namespace
