#include "app/default_output_folder.h"

#include <cstdlib>
#include <filesystem>

#include "app/startup_paths.h"
#include "platform/shell_folders.h"

namespace orlenta {

std::string DefaultOutputFolder() {
  const std::string desktop = platform::DesktopFolder();
  std::error_code ignored;
  return LinuxDefaultOutputFolder(desktop, LinuxHomeFolder(std::getenv("HOME")),
                                  std::filesystem::is_directory(desktop, ignored));
}

}  // namespace orlenta
