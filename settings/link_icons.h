#pragma once

#include <array>
#include <string>

#include "settings/settings_record.h"

namespace orlenta {

// Each slot's own icon as a "data:" URI, or empty when the slot has none.
// Slot n is at index n - 1, as in the record.
using LinkIcons = std::array<std::string, kLinkSlotCount>;

}  // namespace orlenta
