#pragma once

#include <string>

#include "framework/backend.h"

namespace orlenta {

// Where the page goes until the user chooses a folder, as the platform's rule
// gives it with the window system's shell folders.
std::string DefaultOutputFolder(const platform::Backend& shell);

}  // namespace orlenta
