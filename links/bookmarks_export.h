#pragma once

#include <string>

#include "settings/link_icons.h"
#include "settings/settings_record.h"

// The slots out again, as a bookmarks file in the Netscape format that
// browsers import (and ReadBookmarksFile reads back).
namespace orlenta {

// The filled slots, those with a URL, in slot order; a slot with a name and
// no URL has nothing to bookmark and is left out. Each bookmark's title is
// the text its name shows on the page, or its URL's when the name shows none;
// its icon goes with it only when it is a "data:image/" URI. The slots'
// texts are in the code page; the file is UTF-8.
std::string BookmarksExportText(const SettingsRecord& record, const LinkIcons& icons);

// Writes that text to the file whole, as the page is written: the old file
// stays until the new one is complete. Throws CFileException.
void ExportBookmarks(const SettingsRecord& record, const LinkIcons& icons, const std::string& path);

}  // namespace orlenta
