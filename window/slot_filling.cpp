/*
 * Counts and fills link slots, with one emptiness test behind both the count and the filling so
 * that the two agree.
 */
#include "window/slot_filling.h"

#include <algorithm>

#include "os/ui_text.h"

namespace orlenta {

namespace {

bool IsEmpty(const SlotTexts& slot) { return slot.url.empty() && slot.name.empty(); }

}  // namespace

std::size_t EmptySlotCount(std::span<const SlotTexts> slots) {
  return static_cast<std::size_t>(std::ranges::count_if(slots, IsEmpty));
}

FillCount FillEmptySlots(std::span<SlotTexts> slots, std::span<const Link> links) {
  FillCount count;
  // Kept outside the loop, so each search resumes where the last one stopped. With only slots 1
  // and 3 empty and three links, added ends at 2 and left_out at 1.
  auto slot = slots.begin();
  for (const Link& link : links) {
    while (slot != slots.end() && !IsEmpty(*slot)) ++slot;
    if (slot == slots.end()) {
      ++count.left_out;
      continue;
    }
    *slot = {link.url, link.title, link.icon};
    ++count.added;
  }
  return count;
}

void PutLinkInSlot(SlotTexts& slot, const Link& link) {
  slot.url = link.url;
  slot.icon = link.icon;
  if (slot.name.empty()) slot.name = link.title;
}

std::string FillReport(FillCount count) {
  return platform::UiFormat("%1件のリンクを追加しました。%2件は空きがないため追加していません。",
                            {std::to_string(count.added), std::to_string(count.left_out)});
}

}  // namespace orlenta
