/*
 * Offers the shell's desktop folder for output, or else the home folder.
 */
#include "app/default_output_folder.h"

#include <cstdlib>
#include <filesystem>

#include "app/startup_paths.h"

namespace orlenta {

std::string DefaultOutputFolder(const platform::Backend& shell) {
  const std::string desktop = shell.DesktopFolder();
  // Taking an error code makes a failed check count as false instead of throwing.
  std::error_code ignored;
  return LinuxDefaultOutputFolder(desktop, LinuxHomeFolder(std::getenv("HOME")),
                                  std::filesystem::is_directory(desktop, ignored));
}

}  // namespace orlenta
