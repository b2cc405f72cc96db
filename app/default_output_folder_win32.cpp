#include "app/default_output_folder.h"
#include "app/startup_paths.h"

namespace orlenta {

std::string DefaultOutputFolder() { return kWindowsDefaultOutputFolder; }

}  // namespace orlenta
