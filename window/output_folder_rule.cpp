/*
 * Makes a chosen path an output folder that a file name can directly follow.
 */
#include "window/output_folder_rule.h"

namespace orlenta {

std::string ChosenOutputFolder(std::string_view chosen, std::string_view kept,
                               const FolderRule& rule) {
  std::string folder =
      rule.lower_case ? platform::LowerCharacters(chosen, rule.code_page) : std::string(chosen);
  if (folder.empty()) return std::string(kept);
  // In Shift-JIS a character's second byte can equal "\", so comparing the last byte alone would
  // mislead.
  if (!platform::EndsWithSingleByte(folder, rule.separator, rule.code_page)) {
    folder += rule.separator;
  }
  return folder;
}

}  // namespace orlenta
