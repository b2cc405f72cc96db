/*
 * Moves the settings between the profile file and memory. Reading asks for one list of keys in a
 * single call and takes the values back by position, so the list and the code that consumes it
 * must keep the same order. Writing builds lists of entries, one function per group, and hands a
 * list over in one call; a close joins the groups and adds the flags and icons. Reading also
 * reports which optional keys were there, and the caller passes that back when it saves
 * everything.
 */
#include "settings/settings_store.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "build_config.h"
#include "os/program_text.h"
#include "settings/settings_keys.h"

namespace orlenta {
namespace {

// Ties a colour's key and default to its member of the record, so that reading and writing walk
// one table and cannot pair them differently.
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

// Slots 2 to 13 start out empty; only the first has a default address.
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

StoredSettings ReadStoredSettings(const platform::ProfileFile& profile,
                                  std::string_view default_save_folder) {
  // In the order of the record, then the two values beside it.
  std::vector<platform::ProfileKey> keys;
  // The resulting positions are 0 to 12 for the URLs, 13 to 25 for the names, 26 to 30 for the
  // colours, 31 for the folder, 32 for the font size, 33 for the style flag, 34 for the face, 35
  // and 36 for the two added flags and 37 to 49 for the icons.
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    keys.push_back({keys::kAddressSection, keys::UrlKey(slot)});
  }
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    keys.push_back({keys::kNicknameSection, keys::NameKey(slot)});
  }
  for (const ColorField& color : kColorFields) keys.push_back({keys::kColorSection, color.key});
  keys.push_back({keys::kStateSection, keys::kSaveFolder});
  keys.push_back({keys::kFontSection, keys::kFontSize});
  keys.push_back({keys::kStateSection, keys::kStyleCheck});
  keys.push_back({keys::kFontSection, keys::kFontType});
  keys.push_back({keys::kStateSection, keys::kNewTabCheck});
  keys.push_back({keys::kStateSection, keys::kFaviconCheck});
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    keys.push_back({keys::kIconSection, keys::IconKey(slot)});
  }

  const platform::ProfileValues values = profile.ReadKeys(keys);
  StoredSettings stored;
  // The position of the next value to take. A key added to or moved in the list above needs the
  // same change below, or the values after it would land in the wrong fields.
  std::size_t next = 0;
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    stored.record.urls[slot - 1] = values.String(next++, DefaultUrl(slot));
  }
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    stored.record.names[slot - 1] = values.String(next++, DefaultName(slot));
  }
  for (const ColorField& color : kColorFields) {
    stored.record.*color.field = values.String(next++, color.default_value);
  }
  stored.record.save_folder = values.String(next++, default_save_folder);
  stored.record.font_size = values.Int(next++, keys::kDefaultFontSize);
  // Any number other than 0 counts as on, while saving writes only 1 or 0.
  stored.state.style_sheet = values.Int(next++, keys::kDefaultStyleCheck) != 0;
  stored.font_face = values.String(next++, DefaultFontFace());
  // Has must come before the read that advances the position, so that both look at the same key.
  // It tells a stored 0 from an absent key, which the flag alone cannot, as it is false for both.
  stored.added_keys.new_tab = values.Has(next);
  stored.state.new_tab = values.Int(next++, 0) != 0;
  stored.added_keys.favicons = values.Has(next);
  stored.state.favicons = values.Int(next++, 0) != 0;
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    stored.added_keys.icons[slot - 1] = values.Has(next);
    stored.state.icons[slot - 1] = values.String(next++, "");
  }
  return stored;
}

namespace {

// A slot with no link still gets both entries, with empty values; leaving them out would keep its
// old texts in the file.
std::vector<platform::ProfileEntry> LinkGroup(const SettingsRecord& record) {
  std::vector<platform::ProfileEntry> entries;
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    entries.push_back({keys::kAddressSection, keys::UrlKey(slot), record.urls[slot - 1]});
  }
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    entries.push_back({keys::kNicknameSection, keys::NameKey(slot), record.names[slot - 1]});
  }
  return entries;
}

// The font face is not among these, as the record does not hold it; WriteFontFace saves it on its
// own.
std::vector<platform::ProfileEntry> StyleGroup(const SettingsRecord& record) {
  std::vector<platform::ProfileEntry> entries;
  for (const ColorField& color : kColorFields) {
    entries.push_back({keys::kColorSection, color.key, record.*color.field});
  }
  entries.push_back({keys::kStateSection, keys::kSaveFolder, record.save_folder});
  entries.push_back({keys::kFontSection, keys::kFontSize, std::to_string(record.font_size)});
  return entries;
}

platform::ProfileEntry StateFlag(const char* key, bool checked) {
  return {keys::kStateSection, key, checked ? "1" : "0"};
}

// The keys the design's file never has, each only while it keeps something
// or the file had it; an icon's key goes with the icon.
void AddAddedKeys(std::vector<platform::ProfileEntry>& entries, const PageState& state,
                  const AddedKeys& stored_keys) {
  // A flag that is off is still written as 0 when the file had the key, since skipping it would
  // leave an old 1 in place.
  if (state.new_tab || stored_keys.new_tab) {
    entries.push_back(StateFlag(keys::kNewTabCheck, state.new_tab));
  }
  if (state.favicons || stored_keys.favicons) {
    entries.push_back(StateFlag(keys::kFaviconCheck, state.favicons));
  }
  for (int slot = 1; slot <= kLinkSlotCount; ++slot) {
    const std::string& icon = state.icons[slot - 1];
    // A slot with an icon is written, one that lost its icon has its key removed, and one that had
    // neither adds no entry.
    if (!icon.empty()) {
      entries.push_back({keys::kIconSection, keys::IconKey(slot), icon});
    } else if (stored_keys.icons[slot - 1]) {
      entries.push_back(
          {.section = keys::kIconSection, .key = keys::IconKey(slot), .remove = true});
    }
  }
}

}  // namespace

std::error_code WriteLinkGroup(const platform::ProfileFile& profile, const SettingsRecord& record) {
  return profile.WriteProfileGroup(LinkGroup(record));
}

std::error_code WriteStyleGroup(const platform::ProfileFile& profile,
                                const SettingsRecord& record) {
  return profile.WriteProfileGroup(StyleGroup(record));
}

std::error_code WriteAllGroups(const platform::ProfileFile& profile, const SettingsRecord& record,
                               const PageState& state, const AddedKeys& stored_keys) {
  std::vector<platform::ProfileEntry> entries = LinkGroup(record);
  std::ranges::move(StyleGroup(record), std::back_inserter(entries));
  // Written at each close whether on or off, unlike the two flags that follow.
  entries.push_back(StateFlag(keys::kStyleCheck, state.style_sheet));
  AddAddedKeys(entries, state, stored_keys);
  return profile.WriteProfileGroup(entries);
}

// Shares its key and default with ReadStoredSettings, so both give the same face when the file has
// none.
std::string ReadFontFace(const platform::ProfileFile& profile) {
  return profile.GetProfileString(keys::kFontSection, keys::kFontType, DefaultFontFace());
}

// Touches this one key, so a pick does not save colours or a font size changed in memory.
std::error_code WriteFontFace(const platform::ProfileFile& profile, std::string_view face) {
  return profile.WriteProfileString(keys::kFontSection, keys::kFontType, face);
}

}  // namespace orlenta
