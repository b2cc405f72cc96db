#pragma once

#include <string>

namespace orlenta {

// Where the page goes until the user chooses a folder.
std::string DefaultOutputFolder();

}  // namespace orlenta
