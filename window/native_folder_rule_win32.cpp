#include "window/output_folder_rule.h"

namespace orlenta {

// Lower-cased by the characters of the system's code page, ending in "\".
const FolderRule& NativeFolderRule() {
  static const FolderRule rule{true, '\\', platform::AnsiCodePage()};
  return rule;
}

}  // namespace orlenta
