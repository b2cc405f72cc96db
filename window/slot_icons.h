#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/link_icons.h"

namespace orlenta {

// Each slot's own icon, kept for as long as the slot keeps the URL it came
// with: a URL typed or dropped in its place takes the icon away.
class SlotIcons {
 public:
  using Urls = std::array<std::string, kLinkSlotCount>;

  // The icons as the settings file held them, with the URLs it held.
  void Load(const LinkIcons& icons, const Urls& urls);
  // A link put in slot n (1 to 13) with its URL as the slot's edit holds it,
  // and the icon it came with: kept when it is one (IsLinkIcon), and the
  // slot's old icon dropped either way.
  void Put(int slot, std::string_view url, std::string_view icon);
  // Forgets the icon of each slot whose URL is no longer its icon's.
  void Follow(const Urls& urls);

  const LinkIcons& icons() const { return icons_; }

 private:
  LinkIcons icons_;
  Urls urls_;
};

}  // namespace orlenta
