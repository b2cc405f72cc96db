#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orlenta {

inline constexpr int kLinkSlotCount = 13;

// What the main window keeps in memory between loading and saving. Slot n
// (1 to 13) is at index n - 1. The font face and the style-sheet flag are not
// here: they live in the settings file and in the check box.
struct SettingsRecord {
  std::int32_t font_size = 0;
  std::array<std::string, kLinkSlotCount> urls;
  std::array<std::string, kLinkSlotCount> names;
  std::string hover_color;
  std::string back_color;
  std::string link_color;
  std::string visited_color;
  std::string active_color;
  std::string save_folder;

  friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

}  // namespace orlenta
