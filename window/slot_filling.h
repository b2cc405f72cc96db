#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "links/link.h"

namespace orlenta {

// One link slot as its two edits on the link page hold it, with the icon
// the window keeps beside them.
struct SlotTexts {
  std::string url;
  std::string name;
  std::string icon;

  friend bool operator==(const SlotTexts&, const SlotTexts&) = default;
};

struct FillCount {
  int added = 0;
  int left_out = 0;

  friend bool operator==(const FillCount&, const FillCount&) = default;
};

// A slot is empty when both its URL and its name are; an icon alone does not
// fill it.
std::size_t EmptySlotCount(std::span<const SlotTexts> slots);

// Puts the links, in their order, into the empty slots, first slot first; a
// slot is empty when both its URL and its name are. Links beyond the last
// empty slot are only counted. No slot that holds anything is changed.
FillCount FillEmptySlots(std::span<SlotTexts> slots, std::span<const Link> links);

// A link dropped on a slot: its URL and its icon, or none, replace the
// slot's; its title becomes the name only when the slot has none.
void PutLinkInSlot(SlotTexts& slot, const Link& link);

// What the box after an import says.
std::string FillReport(FillCount count);

}  // namespace orlenta
