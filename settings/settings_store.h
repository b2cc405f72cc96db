#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "os/profile.h"
#include "settings/settings_record.h"

namespace orlenta {

// Fills the record from the settings file: URL-1..13, NAME-1..13, the five
// colours, SAVE_FOLDER, then FONT-SIZE. `default_save_folder` is the platform's.
void LoadSettings(const platform::ProfileFile& profile, std::string_view default_save_folder,
                  SettingsRecord& record);

// The write halves of the two save groups, each one file update.
std::error_code WriteLinkGroup(const platform::ProfileFile& profile, const SettingsRecord& record);
std::error_code WriteStyleGroup(const platform::ProfileFile& profile, const SettingsRecord& record);

// The two values that live only in the settings file.
bool ReadStyleSheetFlag(const platform::ProfileFile& profile);
std::error_code WriteStyleSheetFlag(const platform::ProfileFile& profile, bool checked);
std::string ReadFontFace(const platform::ProfileFile& profile);
std::error_code WriteFontFace(const platform::ProfileFile& profile, std::string_view face);

}  // namespace orlenta
