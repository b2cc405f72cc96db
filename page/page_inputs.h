#pragma once

#include <string>

#include "settings/settings_record.h"
#include "settings/settings_store.h"

namespace orlenta {

// The page's choices beside the record, with the slots' icons: the window
// holds the choices in its check boxes, the settings file in its state
// section. A new page option is a member of PageState.
using PageOptions = PageState;

// Everything the page depends on. The record is the caller's: writing the
// page fills its empty display names with their URLs.
struct PageInputs {
  SettingsRecord& record;
  PageOptions options;
  std::string font_face;
};

// The options as the settings file holds them, which the command line
// writes the page with.
PageOptions StoredPageOptions(const StoredSettings& stored);

// The one road to the page, for the window and the command line alike: the
// record, the options and the font face as the settings file holds it.
PageInputs GatherPageInputs(SettingsRecord& record, const PageOptions& options,
                            std::string font_face);

}  // namespace orlenta
