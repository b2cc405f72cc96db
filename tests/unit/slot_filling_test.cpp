/*
 * Checks how links are put into slots, each holding a URL text and a name text. The bulk fill
 * touches only slots where both texts are empty and returns how many links it placed and how many
 * were left over. Putting one link into a chosen slot follows another rule: the URL is replaced
 * whatever it was. The report test then fixes the sentence that states the two counts.
 */
#include "window/slot_filling.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/link_printer.h"

namespace {

using orlenta::FillCount;
using orlenta::Link;
using orlenta::SlotTexts;
using Slots = std::vector<SlotTexts>;

struct FillCase {
  const char* name;
  Slots slots;
  std::vector<Link> links;
  Slots expected;
  // Links placed, then links left without a slot; the two add up to the size of links.
  FillCount count;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillEmptySlotsTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillEmptySlotsTest, FillsOnlyEmptySlotsInOrderAndCountsTheRest) {
  // The fill works in place and the test parameter is const, so the case's slots are copied first.
  Slots slots = GetParam().slots;
  EXPECT_EQ(orlenta::FillEmptySlots(slots, GetParam().links), GetParam().count);
  EXPECT_EQ(slots, GetParam().expected);
}

// In MoreLinksThanEmptySlots, a goes to index 0, b passes over the taken index 1 and goes to index
// 2, and c and d are left over, which gives {2, 2}. A name without a URL, or a URL of one blank,
// is enough to keep a slot from being filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillEmptySlotsTest,
    testing::Values(
        FillCase{"AllFit",
                 {{"u", "n"}, {}, {}, {}},
                 {{"a", "A"}, {"b", ""}},
                 {{"u", "n"}, {"a", "A"}, {"b", ""}, {}},
                 {2, 0}},
        FillCase{"MoreLinksThanEmptySlots",
                 {{}, {"u", ""}, {}},
                 {{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}},
                 {{"a", "A"}, {"u", ""}, {"b", "B"}},
                 {2, 2}},
        FillCase{"ASlotWithOnlyANameIsNotEmpty",
                 {{"", "name"}, {"url", ""}, {}},
                 {{"a", "A"}, {"b", "B"}},
                 {{"", "name"}, {"url", ""}, {"a", "A"}},
                 {1, 1}},
        FillCase{
            "ABlankIsNotEmpty", {{" ", ""}, {}}, {{"a", "A"}}, {{" ", ""}, {"a", "A"}}, {1, 0}},
        FillCase{"NoEmptySlot", {{"u", "n"}}, {{"a", "A"}}, {{"u", "n"}}, {0, 1}},
        FillCase{"NoLinks", {{}, {}}, {}, {{}, {}}, {0, 0}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// In both halves "old" gives way to "new", but "mine" survives because that name was not empty.
TEST(PutLinkInSlot, ReplacesTheUrlAndFillsOnlyAnEmptyName) {
  SlotTexts unnamed{"old", ""};
  orlenta::PutLinkInSlot(unnamed, {"new", "Title"});
  EXPECT_EQ(unnamed, (SlotTexts{"new", "Title"}));

  SlotTexts named{"old", "mine"};
  orlenta::PutLinkInSlot(named, {"new", "Title"});
  EXPECT_EQ(named, (SlotTexts{"new", "mine"}));
}

// Zero counts are still written out; neither half of the sentence is dropped.
TEST(FillReport, SaysHowManyWereAddedAndHowManyDidNotFit) {
  EXPECT_EQ(orlenta::FillReport({12, 3}),
            "12件のリンクを追加しました。3件は空きがないため追加していません。");
  EXPECT_EQ(orlenta::FillReport({0, 0}),
            "0件のリンクを追加しました。0件は空きがないため追加していません。");
}

}  // namespace
