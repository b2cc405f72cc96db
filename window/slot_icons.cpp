/*
 * Pairs each icon with the URL it arrived with, so that comparing URLs later tells whether the
 * icon still belongs.
 */
#include "window/slot_icons.h"

namespace orlenta {

void SlotIcons::Load(const LinkIcons& icons, const Urls& urls) {
  icons_ = icons;
  urls_ = urls;
}

void SlotIcons::Put(int slot, std::string_view url, std::string_view icon) {
  // Slots count from 1, the arrays from 0.
  icons_[slot - 1] = IsLinkIcon(icon) ? std::string(icon) : std::string();
  urls_[slot - 1] = url;
}

void SlotIcons::Follow(const Urls& urls) {
  for (std::size_t slot = 0; slot < urls.size(); ++slot) {
    if (urls[slot] != urls_[slot]) {
      icons_[slot].clear();
      urls_[slot] = urls[slot];
    }
  }
}

}  // namespace orlenta
