#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "os/profile.h"
#include "settings/settings_record.h"

namespace orlenta {

// Everything of the settings file a start takes.
struct StoredSettings {
  SettingsRecord record;
  bool style_sheet = false;
  std::string font_face;
};

// The record (URL-1..13, NAME-1..13, the five colours, SAVE_FOLDER,
// FONT-SIZE), the style-sheet flag and the font face, from one reading of the
// settings file. `default_save_folder` is the platform's.
StoredSettings ReadStoredSettings(const platform::ProfileFile& profile,
                                  std::string_view default_save_folder);

// The write halves of the two save groups, each one file update.
std::error_code WriteLinkGroup(const platform::ProfileFile& profile, const SettingsRecord& record);
std::error_code WriteStyleGroup(const platform::ProfileFile& profile, const SettingsRecord& record);
// What a close saves, as one file update: the link group, the style group and
// the style-sheet flag, in that order.
std::error_code WriteAllGroups(const platform::ProfileFile& profile, const SettingsRecord& record,
                               bool style_sheet);

// The font face lives only in the settings file: the font command and the
// page read it when they need it, and a pick writes it at once.
std::string ReadFontFace(const platform::ProfileFile& profile);
std::error_code WriteFontFace(const platform::ProfileFile& profile, std::string_view face);

}  // namespace orlenta
