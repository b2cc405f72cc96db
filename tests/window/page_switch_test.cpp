/*
 * Checks what a click on the tab row saves, shows and reloads. Leaving the link page writes the
 * link group, and leaving the detail page writes the style group, so the tests compare the whole
 * set of stored keys after a switch. They also check which controls are visible and that the font
 * button takes its face from the settings file on entry to the detail page.
 */
#include <set>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "support/settings_file.h"
#include "support/window_pages.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

std::set<std::string> KeySet(const std::vector<std::string>& keys) {
  return {keys.begin(), keys.end()};
}

// Takes the first set by value, so it can be extended and returned without changing the caller's
// set. Calls can be nested to join several groups.
std::set<std::string> Union(std::set<std::string> keys, const std::vector<std::string>& more) {
  keys.insert(more.begin(), more.end());
  return keys;
}

constexpr char kFontTypeKey[] = "KOBARRA ORLENTA-FONT/FONT-TYPE";

class PageSwitchTest : public WindowTest {
 protected:
  // Runs before the test body opens the window, so the font is there from the start. Its key is
  // also why kFontTypeKey belongs to the expected sets.
  PageSwitchTest() { WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n"); }

  std::set<std::string> StoredKeys() const { return KeySet(KeysInFileOrder(SettingsText())); }

  void ExpectShown(const std::vector<int>& shown, const std::vector<int>& hidden) {
    // The id is added to the message because a failure inside the loop would not otherwise tell
    // which control was wrong.
    for (const int id : shown) EXPECT_TRUE(Host().IsShown(id)) << id;
    for (const int id : hidden) EXPECT_FALSE(Host().IsShown(id)) << id;
  }
};

TEST_F(PageSwitchTest, ToDetailPageWritesTheLinkGroupAndShowsTheStoredFont) {
  ASSERT_TRUE(Open());

  ClickTab(1);

  EXPECT_EQ(Host().GetCurSel(ids::IDC_TAB), 1);
  EXPECT_EQ(StoredKeys(), Union({kFontTypeKey}, LinkGroupKeys()));
  ExpectShown(DetailPageIds(), LinkPageIds());
  EXPECT_EQ(Host().GetText(ids::IDC_FONT_BUTTON), "IPAex明朝");
}

TEST_F(PageSwitchTest, BackToLinkPageWritesTheStyleGroupOnly) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Read after the first switch has written the link group, so it is the value that the second
  // switch must leave alone.
  const std::string stored_url =
      StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-ADDRESS", "URL-1");
  // Neither a link edit changed behind the detail page nor the check box may
  // reach the file through this switch.
  Host().SetText(ids::UrlEditId(1), "https://changed.example/");
  ClickButton(ids::IDC_STYLE_CHECK);

  ClickTab(0);

  EXPECT_EQ(Host().GetCurSel(ids::IDC_TAB), 0);
  // The whole set is compared, so one extra key is as much a failure as a missing one.
  EXPECT_EQ(StoredKeys(), Union(Union({kFontTypeKey}, LinkGroupKeys()), StyleGroupKeys()));
  EXPECT_EQ(StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-ADDRESS", "URL-1"), stored_url);
  ExpectShown(LinkPageIds(), DetailPageIds());
}

TEST_F(PageSwitchTest, FontButtonFollowsTheFileAtEverySwitch) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Changes the file behind the open window, whose button still shows the earlier face.
  app_.WriteProfileString("KOBARRA ORLENTA-FONT", "FONT-TYPE", "Noto Serif CJK JP");
  // Leaving the detail page must not write the old face back over the new one, or the last check
  // would fail.
  ClickTab(0);

  ClickTab(1);

  EXPECT_EQ(Host().GetText(ids::IDC_FONT_BUTTON), "Noto Serif CJK JP");
}

}  // namespace
}  // namespace window_test
