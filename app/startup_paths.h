#pragma once

#include <string>
#include <string_view>

#include "platform/os/multibyte.h"

namespace orlenta {

// Where this program keeps its settings file, by this system's rule: on
// Windows beside the executable (SettingsPathFromExecutable in the ANSI code
// page), on Linux under the user's configuration folder (LinuxSettingsPath).
std::string SettingsPath();

// Windows: the executable's path with its last three characters replaced by
// "ini": reversed by characters, the first three bytes overwritten, reversed back.
std::string SettingsPathFromExecutable(std::string_view executable_path,
                                       platform::CodePage code_page);

// Linux: $XDG_CONFIG_HOME/orlenta/orlenta.ini, or ~/.config/orlenta/orlenta.ini
// when XDG_CONFIG_HOME is unset, empty or not absolute. Pass null for unset.
std::string LinuxSettingsPath(const char* xdg_config_home, std::string_view home);

// Linux: $HOME, or when it is unset or empty the user's home folder from the
// password database, as a login would set it; empty when neither is known.
// Pass null for unset.
std::string LinuxHomeFolder(const char* home);

// Linux: the desktop folder when it exists, else the home folder, ending in "/".
std::string LinuxDefaultOutputFolder(std::string_view desktop_folder, std::string_view home,
                                     bool desktop_exists);

// The default output folder on Windows.
inline constexpr char kWindowsDefaultOutputFolder[] = "C:\\windows\\Web\\Wallpaper\\";

}  // namespace orlenta
