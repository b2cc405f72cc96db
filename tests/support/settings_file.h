/*
 * Builds the section/key names of the link and style settings and reads single stored values back
 * from a settings file.
 */
#pragma once

#include <string>
#include <vector>

#include "os/profile.h"
#include "support/ini_keys.h"

namespace window_test {

using testing_support::KeysInFileOrder;

// The order counts: URL-1 to URL-13 come first, then NAME-1 to NAME-13, not pair by pair.
inline std::vector<std::string> LinkGroupKeys() {
  std::vector<std::string> keys;
  for (int n = 1; n <= 13; ++n) keys.push_back("KOBARRA ORLENTA-ADDRESS/URL-" + std::to_string(n));
  for (int n = 1; n <= 13; ++n)
    keys.push_back("KOBARRA ORLENTA-NICKNAME/NAME-" + std::to_string(n));
  return keys;
}

inline std::vector<std::string> StyleGroupKeys() {
  return {"KOBARRA ORLENTA-COLOR/HOVER",   "KOBARRA ORLENTA-COLOR/BACKCOLOR",
          "KOBARRA ORLENTA-COLOR/LINK",    "KOBARRA ORLENTA-COLOR/VISITED",
          "KOBARRA ORLENTA-COLOR/ACTIVE",  "KOBARRA ORLENTA-STATE/SAVE_FOLDER",
          "KOBARRA ORLENTA-FONT/FONT-SIZE"};
}

// Kept out of StyleGroupKeys(), though it shares a section with SAVE_FOLDER.
inline constexpr char kStyleCheckKey[] = "KOBARRA ORLENTA-STATE/STYLE_CHECK";

// A key's value as the file holds it; "(missing)" when it is not there.
inline std::string StoredValue(const std::string& ini_path, const char* section, const char* key) {
  // A stored value that reads "(missing)" would look like an absent key.
  return platform::ProfileFile(ini_path).GetProfileString(section, key, "(missing)");
}

}  // namespace window_test
