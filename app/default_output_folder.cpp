/*
 * Picks the default output folder by platform at compile time: a fixed path on Windows, elsewhere
 * the desktop folder or, failing that, the home folder.
 */
#include "app/default_output_folder.h"

#include <cstdlib>
#include <filesystem>

#include "app/startup_paths.h"

namespace orlenta {

std::string DefaultOutputFolder([[maybe_unused]] const platform::Backend& shell) {
#ifdef _WIN32
  return kWindowsDefaultOutputFolder;
#else
  const std::string desktop = shell.DesktopFolder();
  std::error_code ignored;
  return LinuxDefaultOutputFolder(desktop, LinuxHomeFolder(std::getenv("HOME")),
                                  std::filesystem::is_directory(desktop, ignored));
#endif
}

}  // namespace orlenta
