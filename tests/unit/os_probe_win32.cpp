// A second program for the Windows tests, since they cannot fork:
//   os_probe settings-path                      prints where its settings file is
//   os_probe write INI SECTION PREFIX COUNT     writes keys PREFIX0.. one save each
#include <cstdio>
#include <string>
#include <string_view>

#include "app/platform_rules.h"
#include "os/profile.h"

namespace {

int WriteKeys(const char* ini, const char* section, const std::string& prefix, int count) {
  const platform::ProfileFile profile(ini);
  for (int i = 0; i < count; ++i) {
    const std::string key = prefix + std::to_string(i);
    if (profile.WriteProfileString(section, key, key)) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "settings-path" && argc == 2) {
    std::fputs(orlenta::FindSettingsLocation().path.c_str(), stdout);
    return 0;
  }
  if (command == "write" && argc == 6)
    return WriteKeys(argv[2], argv[3], argv[4], std::stoi(argv[5]));
  std::fputs("usage: os_probe settings-path | write INI SECTION PREFIX COUNT\n", stderr);
  return 2;
}
