#pragma once

#include <string>

namespace platform {

// The user's desktop folder as the desktop names it (it may not exist).
std::string DesktopFolder();
std::string HomeFolder();

}  // namespace platform
