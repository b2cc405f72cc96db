/*
 * Selects the rule that keeps case and ends in "/".
 */
#include "window/output_folder_rule.h"

namespace orlenta {

const FolderRule& NativeFolderRule() { return kLinuxFolderRule; }

}  // namespace orlenta
