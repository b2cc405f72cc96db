/*
 * Works out paths purely from the strings and flags passed in, without reading the environment or
 * the disk.
 */
#include "app/startup_paths.h"

#include <algorithm>

namespace orlenta {
namespace {

// An empty folder becomes "/".
std::string WithTrailingSlash(std::string_view folder) {
  std::string result(folder);
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

}  // namespace

std::string SettingsPathFromExecutable(std::string_view executable_path,
                                       platform::CodePage code_page) {
  // For example, "C:\a\b.exe" reverses to "exe.b\a\:C", becomes "ini.b\a\:C" and reverses to
  // "C:\a\b.ini". "ini" reads the same both ways, so it needs no reversing itself. A path under
  // three bytes is replaced whole.
  std::string reversed = platform::ReverseCharacters(executable_path, code_page);
  reversed.replace(0, std::min<std::size_t>(3, reversed.size()), "ini");
  return platform::ReverseCharacters(reversed, code_page);
}

SettingsLocation WindowsSettingsLocation(std::string_view beside_executable, bool writable,
                                         std::string_view app_data, platform::CodePage code_page) {
  if (writable || app_data.empty()) return {std::string(beside_executable), ""};
  std::string folder(app_data);
  // The code page matters: in some, the second byte of a two-byte character can equal a backslash.
  if (!platform::EndsWithSingleByte(folder, '\\', code_page)) folder += '\\';
  const std::string_view name =
      beside_executable.substr(platform::FileNameStart(beside_executable, code_page));
  return {folder + "Orlenta\\" + std::string(name), std::string(beside_executable)};
}

std::string LinuxSettingsPath(const char* xdg_config_home, std::string_view home) {
  std::string config_home;
  if (xdg_config_home != nullptr && xdg_config_home[0] == '/') {
    config_home = xdg_config_home;
  } else {
    config_home = WithTrailingSlash(home) + ".config";
  }
  return WithTrailingSlash(config_home) + "orlenta/orlenta.ini";
}

std::string LinuxDefaultOutputFolder(std::string_view desktop_folder, std::string_view home,
                                     bool desktop_exists) {
  return WithTrailingSlash(desktop_exists && !desktop_folder.empty() ? desktop_folder : home);
}

}  // namespace orlenta
