#pragma once

#include <string>
#include <string_view>

namespace platform {

// The help page of the program at `executable_path` whose display name is
// `app_name`: named like the executable, by this system's rule.
std::string HelpFileFor(std::string_view executable_path, std::string_view app_name);

// The help page's file name, in the current language: "orlenta.html" in
// Japanese, "orlenta.en.html" in English.
std::string HelpPageName(std::string_view app_name);

}  // namespace platform
