#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/settings_record.h"

namespace orlenta {

// Each slot's own icon as a "data:" URI, or empty when the slot has none.
// Slot n is at index n - 1, as in the record.
using LinkIcons = std::array<std::string, kLinkSlotCount>;

// Whether an icon from outside (a bookmarks file, the settings file) may be
// kept and written into the page: a base64 "data:" URI of a bitmap image
// type, so nothing in it can close the attribute or run as script, short
// enough that the settings file gives it back whole.
bool IsLinkIcon(std::string_view uri);

}  // namespace orlenta
