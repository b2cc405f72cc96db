#pragma once

#include <string>
#include <string_view>

#include "os/multibyte.h"

namespace orlenta {

// How a chosen folder becomes the output folder on each platform.
struct FolderRule {
  bool lower_case;  // for case-insensitive file systems
  char separator;
  platform::CodePage code_page;
};

// Windows lower-cases (Shift-JIS and the other code pages by characters) and
// ends in "\"; Linux keeps the case, since lower-casing a path on a
// case-sensitive file system points it elsewhere, and ends in "/".
inline constexpr FolderRule kWindowsFolderRule{true, '\\', platform::CodePage::kShiftJis};
inline constexpr FolderRule kLinuxFolderRule{false, '/', platform::CodePage::kUtf8};

// Where the page goes on a system: the folder until the user chooses one,
// and how a chosen folder becomes the output folder.
struct OutputFolderRules {
  std::string default_folder;
  FolderRule chosen;
};

// The output folder after a choice: the chosen path under the rule, ending in
// the separator; `kept` when nothing was chosen.
std::string ChosenOutputFolder(std::string_view chosen, std::string_view kept,
                               const FolderRule& rule);

}  // namespace orlenta
