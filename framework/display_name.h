#pragma once

#include <string>
#include <string_view>

#include "os/multibyte.h"

namespace platform {

// The application's display name, which captions its boxes: the executable's
// file name without its directory and without the part from its last "."; a
// name with no "." is kept whole.
std::string DisplayNameFromExecutable(std::string_view executable_path, CodePage code_page);

}  // namespace platform
