/*
 * Collects the environment variables, the password entry and the desktop folder, and hands them to
 * the path rules that decide.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/platform_rules.h"

namespace orlenta {

// Called once at start-up, before any other thread exists.
std::string LinuxHomeFolder(const char* home) {
  // An empty HOME counts as unset.
  if (home != nullptr && home[0] != '\0') return home;
  // The entry belongs to the C library; returning a std::string copies the folder out of it.
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

SettingsLocation FindSettingsLocation() {
  return {LinuxSettingsPath(std::getenv("XDG_CONFIG_HOME"), LinuxHomeFolder(std::getenv("HOME"))),
          ""};
}

OutputFolderRules FindOutputFolderRules(const platform::Backend& shell) {
  const std::string desktop = shell.DesktopFolder();
  std::error_code ignored;
  return {LinuxDefaultOutputFolder(desktop, LinuxHomeFolder(std::getenv("HOME")),
                                   std::filesystem::is_directory(desktop, ignored)),
          kLinuxFolderRule};
}

}  // namespace orlenta
