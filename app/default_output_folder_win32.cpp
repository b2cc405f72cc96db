/*
 * Gives the fixed Windows default folder without asking the shell.
 */
#include "app/default_output_folder.h"
#include "app/startup_paths.h"

namespace orlenta {

std::string DefaultOutputFolder(const platform::Backend& /*shell*/) {
  return kWindowsDefaultOutputFolder;
}

}  // namespace orlenta
