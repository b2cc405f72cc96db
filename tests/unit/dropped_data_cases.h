#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "links/dropped_data.h"
#include "support/link_printer.h"
#include "support/utf16_text.h"

// The case tables of what a drop carries, for the cases every system shares
// and those whose paths are one system's.
namespace testing_support {

struct FileUriCase {
  const char* name;
  const char* uri;
  std::optional<std::string> expected;
};

inline void PrintTo(const FileUriCase& c, std::ostream* os) { *os << c.name; }

class LocalPathOfFileUriTest : public testing::TestWithParam<FileUriCase> {};

struct DropCase {
  const char* name;
  std::vector<platform::DropFormat> formats;
  std::vector<std::string> files;
  std::optional<orlenta::Link> link;
};

inline void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class ReadDroppedDataTest : public testing::TestWithParam<DropCase> {};

}  // namespace testing_support
