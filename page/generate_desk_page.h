#pragma once

#include "platform/os/profile.h"
#include "settings/settings_record.h"

namespace orlenta {

// The generate command's work between its confirmation and its completion
// box, the same for the window and the command line: creates the page in the
// record's output folder, writes it with the font face as the settings file
// holds it at this moment, and closes it, so that an error while the last
// text goes out comes before any report of success. Fills each empty display
// name in the record with its URL. Throws CFileException with the page path;
// a failed open writes nothing.
void GenerateDeskPage(SettingsRecord& record, bool style_sheet,
                      const platform::ProfileFile& profile);

}  // namespace orlenta
