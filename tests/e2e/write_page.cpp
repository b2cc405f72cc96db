// orlenta_write_page <settings.ini> <output-folder>
// Writes desk.htm from a settings file the way the generate command does, so
// the page can be checked in a browser before the window exists.
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "os/file_exception.h"
#include "os/profile.h"
#include "page/generate_desk_page.h"
#include "settings/settings_record.h"
#include "settings/settings_store.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orlenta_write_page <settings.ini> <output-folder>\n";
    return 2;
  }
  // A missing file would silently give the defaults; a mistyped fixture path
  // must not pass for a test of them.
  if (!std::filesystem::is_regular_file(argv[1])) {
    std::cerr << "no settings file: " << argv[1] << "\n";
    return 2;
  }
  const platform::ProfileFile profile(argv[1]);
  std::string folder = argv[2];
  if (!folder.ends_with('/')) folder += '/';

  orlenta::StoredSettings stored = orlenta::ReadStoredSettings(profile, folder);
  stored.record.save_folder = folder;
  try {
    orlenta::GenerateDeskPage(orlenta::GatherPageInputs(
        stored.record, orlenta::StoredPageOptions(stored), std::move(stored.font_face)));
  } catch (const CFileException& error) {
    std::cerr << error.GetErrorMessage() << "\n";
    return 1;
  }
  return 0;
}
