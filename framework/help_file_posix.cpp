#include <filesystem>

#include "framework/help_file.h"

namespace platform {

// An HTML page, beside the executable in a build and under share/ once
// installed.
std::string HelpFileFor(std::string_view executable_path, std::string_view app_name) {
  const std::filesystem::path folder = std::filesystem::path(executable_path).parent_path();
  const std::string file_name = HelpPageName(app_name);
  const std::filesystem::path installed = folder.parent_path() / "share" / app_name / file_name;
  std::error_code ignored;
  return (std::filesystem::exists(folder / file_name, ignored) ||
          !std::filesystem::exists(installed, ignored))
             ? (folder / file_name).string()
             : installed.string();
}

}  // namespace platform
