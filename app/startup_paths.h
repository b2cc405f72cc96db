#pragma once

#include <string>
#include <string_view>

#include "os/multibyte.h"

namespace orlenta {

// A settings file, and the file a new one there starts from (empty for none).
struct SettingsLocation {
  std::string path;
  std::string seed;

  friend bool operator==(const SettingsLocation&, const SettingsLocation&) = default;
};

// Windows: the executable's path with its last three characters replaced by
// "ini": reversed by characters, the first three bytes overwritten, reversed back.
std::string SettingsPathFromExecutable(std::string_view executable_path,
                                       platform::CodePage code_page);

// Windows: the settings file beside the executable when a save can write it
// there; else the one of the same name in the user's application data,
// "%APPDATA%\Orlenta\", which starts from the one beside the executable,
// so that settings prepared there carry over. Without an application-data
// folder the file stays beside the executable.
SettingsLocation WindowsSettingsLocation(std::string_view beside_executable, bool writable,
                                         std::string_view app_data, platform::CodePage code_page);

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
