#include "window/slot_filling.h"

namespace orlenta {

FillCount FillEmptySlots(std::span<SlotTexts> slots, std::span<const Link> links) {
  FillCount count;
  auto slot = slots.begin();
  for (const Link& link : links) {
    while (slot != slots.end() && !(slot->url.empty() && slot->name.empty())) ++slot;
    if (slot == slots.end()) {
      ++count.left_out;
      continue;
    }
    *slot = {link.url, link.title};
    ++count.added;
  }
  return count;
}

void PutLinkInSlot(SlotTexts& slot, const Link& link) {
  slot.url = link.url;
  if (slot.name.empty()) slot.name = link.title;
}

std::string FillReport(FillCount count) {
  return std::to_string(count.added) + "件のリンクを追加しました。" +
         std::to_string(count.left_out) + "件は空きがないため追加していません。";
}

}  // namespace orlenta
