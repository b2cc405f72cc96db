#pragma once

#include <vector>

namespace window_test {

inline std::vector<int> IdRange(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Group box 1002, the 26 link-slot edits and the two column headings.
inline std::vector<int> LinkPageIds() { return IdRange(1002, 1030); }

// Everything from the colour group 1031 to the colour-code edits, the output
// folder, the generate button, the folder button, link labels, font button and
// the page-settings group.
inline std::vector<int> DetailPageIds() {
  std::vector<int> ids = IdRange(1031, 1051);
  for (const int id : {1054, 1055, 1065, 1066, 1067, 1068, 1069}) ids.push_back(id);
  return ids;
}

}  // namespace window_test
