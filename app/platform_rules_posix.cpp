#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "app/startup_paths.h"

namespace orlenta {

// Called once at start-up, before any other thread exists.
std::string LinuxHomeFolder(const char* home) {
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

SettingsLocation FindSettingsLocation() {
  return {LinuxSettingsPath(std::getenv("XDG_CONFIG_HOME"), LinuxHomeFolder(std::getenv("HOME"))),
          ""};
}

}  // namespace orlenta
