#pragma once

#include <string>
#include <vector>

namespace platform {

// One format of what a drag carries: its MIME type and the bytes the drag
// source gives for it.
struct DropFormat {
  std::string mime_type;
  std::string data;
};

// What a drag carries, in those of the formats a dialog takes drops of that
// the drag source offers.
using DropData = std::vector<DropFormat>;

}  // namespace platform
