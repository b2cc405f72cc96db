#include <windows.h>

#include <string>

#include "app/platform_rules.h"
#include "os/ansi_paths_win32.h"
#include "os/executable_path.h"

namespace orlenta {
namespace {

// The user's roaming application data, as the system sets it for every logon.
std::string AppDataFolder() {
  const DWORD size = ::GetEnvironmentVariableA("APPDATA", nullptr, 0);
  if (size == 0) return {};
  std::string folder(size, '\0');
  folder.resize(::GetEnvironmentVariableA("APPDATA", folder.data(), size));
  return folder;
}

}  // namespace

SettingsLocation FindSettingsLocation() {
  const platform::CodePage code_page = platform::AnsiCodePage();
  const std::string beside = SettingsPathFromExecutable(platform::ExecutablePath(), code_page);
  return WindowsSettingsLocation(beside, platform::win32::CanReplaceFileAt(beside), AppDataFolder(),
                                 code_page);
}

// A chosen folder is lower-cased by the characters of the system's code page.
OutputFolderRules FindOutputFolderRules(const platform::Backend& /*shell*/) {
  return {kWindowsDefaultOutputFolder, {true, '\\', platform::AnsiCodePage()}};
}

}  // namespace orlenta
