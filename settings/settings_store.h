#pragma once

#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "os/profile.h"
#include "settings/link_icons.h"
#include "settings/settings_record.h"

namespace orlenta {

// What a close saves beside the record, which the page is written with: the
// state section's flags and the slots' icons.
struct PageState {
  bool style_sheet = false;
  // TARGET="_blank" on every link.
  bool new_tab = false;
  // An icon before each link's text.
  bool favicons = false;
  LinkIcons icons;

  friend bool operator==(const PageState&, const PageState&) = default;
};

// Which of the keys the design's file never has (NEWTAB_CHECK,
// FAVICON_CHECK, ICON-n) the file held when it was read. A close writes such
// a key only while it has something to keep (a flag on, an icon) or while the
// file had it, so that a file that never used them keeps its bytes; a slot's
// icon that went takes its key out.
struct AddedKeys {
  bool new_tab = false;
  bool favicons = false;
  std::array<bool, kLinkSlotCount> icons{};

  friend bool operator==(const AddedKeys&, const AddedKeys&) = default;
};

// Everything of the settings file a start takes.
struct StoredSettings {
  SettingsRecord record;
  PageState state;
  AddedKeys added_keys;
  std::string font_face;
};

// The record (URL-1..13, NAME-1..13, the five colours, SAVE_FOLDER,
// FONT-SIZE), the state (STYLE_CHECK, NEWTAB_CHECK, FAVICON_CHECK, ICON-1..13)
// and the font face, from one reading of the settings file.
// `default_save_folder` is the platform's.
StoredSettings ReadStoredSettings(const platform::ProfileFile& profile,
                                  std::string_view default_save_folder);

// The write halves of the two save groups, each one file update.
std::error_code WriteLinkGroup(const platform::ProfileFile& profile, const SettingsRecord& record);
std::error_code WriteStyleGroup(const platform::ProfileFile& profile, const SettingsRecord& record);
// What a close saves, as one file update: the link group, the style group,
// the style-sheet flag, then the added keys as AddedKeys says.
std::error_code WriteAllGroups(const platform::ProfileFile& profile, const SettingsRecord& record,
                               const PageState& state, const AddedKeys& stored_keys = {});

// The font face lives only in the settings file: the font command and the
// page read it when they need it, and a pick writes it at once.
std::string ReadFontFace(const platform::ProfileFile& profile);
std::error_code WriteFontFace(const platform::ProfileFile& profile, std::string_view face);

}  // namespace orlenta
