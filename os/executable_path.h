#pragma once

#include <string>

namespace platform {

// The running executable's full path.
std::string ExecutablePath();

}  // namespace platform
