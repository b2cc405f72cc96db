#include "settings/settings_store.h"

#include <array>
#include <vector>

#include "build_config.h"
#include "os/program_text.h"
#include "settings/settings_keys.h"

namespace orlenta {
namespace {

struct ColorField {
  const char* key;
  const char* default_value;
  std::string SettingsRecord::*field;
};

// In the order they are read and written.
constexpr ColorField kColorFields[] = {
    {keys::kHover, keys::kDefaultHover, &SettingsRecord::hover_color},
    {keys::kBackColor, keys::kDefaultBackColor, &SettingsRecord::back_color},
    {keys::kLink, keys::kDefaultLink, &SettingsRecord::link_color},
    {keys::kVisited, keys::kDefaultVisited, &SettingsRecord::visited_color},
    {keys::kActive, keys::kDefaultActive, &SettingsRecord::active_color},
};

std::string_view DefaultUrl(int slot) { return slot == 1 ? build::kHomePageUrl : ""; }

// The defaults are the program's own texts, in UTF-8; the record holds them in
// the code page. A name is HTML, so where the code page lacks a character it
// keeps it as a reference, which the page shows as it.
std::string DefaultName(int slot) {
  return slot == 1 ? platform::ProgramHtmlOf(keys::kDefaultName1) : std::string();
}

// A face is no HTML to the font picker: where the code page cannot spell the
// face, the same font's Latin name, which Windows and browsers know it by too.
std::string DefaultFontFace() {
  return platform::ExactProgramTextOf(keys::kDefaultFontType).value_or(keys::kDefaultFontTypeLatin);
}

}  // namespace

void LoadSettings(const platform::ProfileFile& profile, std::string_view default_save_folder,
                  SettingsRecord& record) {
  // Every string key from one reading of the file, in the order of the record.
  std::vector<platform::ProfileQuery> queries;
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    queries.push_back({keys::kAddressSection, keys::UrlKey(slot), DefaultUrl(slot)});
  }
  std::array<std::string, kLinkSlotCount> default_names;
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    default_names[slot - 1] = DefaultName(slot);
    queries.push_back({keys::kNicknameSection, keys::NameKey(slot), default_names[slot - 1]});
  }
  for (const ColorField& color : kColorFields) {
    queries.push_back({keys::kColorSection, color.key, color.default_value});
  }
  queries.push_back({keys::kStateSection, keys::kSaveFolder, default_save_folder});

  std::vector<std::string> values = profile.GetProfileStrings(queries);
  auto next = values.begin();
  for (std::string& url : record.urls) url = std::move(*next++);
  for (std::string& name : record.names) name = std::move(*next++);
  for (const ColorField& color : kColorFields) record.*color.field = std::move(*next++);
  record.save_folder = std::move(*next);
  record.font_size =
      profile.GetProfileInt(keys::kFontSection, keys::kFontSize, keys::kDefaultFontSize);
}

std::error_code WriteLinkGroup(const platform::ProfileFile& profile, const SettingsRecord& record) {
  std::vector<platform::ProfileEntry> entries;
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    entries.push_back({keys::kAddressSection, keys::UrlKey(slot), record.urls[slot - 1]});
  }
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    entries.push_back({keys::kNicknameSection, keys::NameKey(slot), record.names[slot - 1]});
  }
  return profile.WriteProfileGroup(entries);
}

std::error_code WriteStyleGroup(const platform::ProfileFile& profile,
                                const SettingsRecord& record) {
  std::vector<platform::ProfileEntry> entries;
  for (const ColorField& color : kColorFields) {
    entries.push_back({keys::kColorSection, color.key, record.*color.field});
  }
  entries.push_back({keys::kStateSection, keys::kSaveFolder, record.save_folder});
  entries.push_back({keys::kFontSection, keys::kFontSize, std::to_string(record.font_size)});
  return profile.WriteProfileGroup(entries);
}

bool ReadStyleSheetFlag(const platform::ProfileFile& profile) {
  return profile.GetProfileInt(keys::kStateSection, keys::kStyleCheck, keys::kDefaultStyleCheck) !=
         0;
}

std::error_code WriteStyleSheetFlag(const platform::ProfileFile& profile, bool checked) {
  return profile.WriteProfileInt(keys::kStateSection, keys::kStyleCheck, checked ? 1 : 0);
}

std::string ReadFontFace(const platform::ProfileFile& profile) {
  return profile.GetProfileString(keys::kFontSection, keys::kFontType, DefaultFontFace());
}

std::error_code WriteFontFace(const platform::ProfileFile& profile, std::string_view face) {
  return profile.WriteProfileString(keys::kFontSection, keys::kFontType, face);
}

}  // namespace orlenta
