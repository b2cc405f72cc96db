#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "os/ini_text.h"
#include "os/profile.h"
#include "support/temp_dir.h"

namespace testing_support {

// A settings file in a fresh folder, for the profile's tests of every system.
class ProfileFileTest : public testing::Test {
 protected:
  std::string Ini() const { return dir_.File("orlenta.ini"); }

  TempDir dir_;
  platform::ProfileFile profile_{Ini()};
};

// `text` as a file the profile created holds it: each "\n" is the line end of
// a new file on this system.
inline std::string NewFileText(std::string_view text) {
  std::string lines;
  for (const char c : text) {
    if (c == '\n') {
      lines += platform::ini::kNewFileLineEnd;
    } else {
      lines += c;
    }
  }
  return lines;
}

}  // namespace testing_support
