/*
 * Checks that HelpPageName follows the interface language: the bare name with .html for Japanese,
 * and with .en before the extension for English.
 */
#include <gtest/gtest.h>

#include "framework/help_file.h"
#include "os/ui_text.h"

namespace {

using platform::UiLanguage;

struct HelpPageCase {
  const char* name;
  UiLanguage language;
  std::string expected;
};

class HelpPageNameTest : public testing::TestWithParam<HelpPageCase> {
 protected:
  // The language outlives the test in the process, so Japanese is set again even after a failed
  // check.
  ~HelpPageNameTest() override { platform::SetUiLanguage(UiLanguage::kJapanese); }
};

TEST_P(HelpPageNameTest, OpensThePageInTheInterfacesLanguage) {
  platform::SetUiLanguage(GetParam().language);
  EXPECT_EQ(platform::HelpPageName("orlenta"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpPageNameTest,
    testing::Values(HelpPageCase{"Japanese", UiLanguage::kJapanese, "orlenta.html"},
                    HelpPageCase{"English", UiLanguage::kEnglish, "orlenta.en.html"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
