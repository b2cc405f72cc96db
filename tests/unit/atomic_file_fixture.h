#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace testing_support {

// A folder for one settings file, for the atomic replace's tests of every system.
class AtomicFileTest : public testing::Test {
 protected:
  std::string File() const { return dir_.File("orlenta.ini"); }

  TempDir dir_;
  // Large enough that a torn write would show.
  const std::string new_contents_ = std::string(1 << 20, 'n') + "end";
};

}  // namespace testing_support
