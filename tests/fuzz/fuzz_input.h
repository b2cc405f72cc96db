#pragma once

#include <cstdlib>
#include <string_view>
#include <vector>

// What the targets share: how a run fails, and how one input carries several.
namespace fuzz_support {

// A property that does not hold aborts the run, which keeps the input.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

// The input's parts between NUL bytes; a readable seed carries a file, then
// the values that go with it.
inline std::vector<std::string_view> FieldsAtNul(std::string_view input) {
  std::vector<std::string_view> fields;
  for (std::size_t end; (end = input.find('\0')) != std::string_view::npos;) {
    fields.push_back(input.substr(0, end));
    input.remove_prefix(end + 1);
  }
  fields.push_back(input);
  return fields;
}

}  // namespace fuzz_support
