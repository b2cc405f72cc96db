#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text of an INI file, read the way Windows reads hand-edited files and
// edited so that every line a write does not set keeps its bytes.
namespace platform::ini {

// Line end of a file that has none yet.
#ifdef _WIN32
inline constexpr std::string_view kNewFileLineEnd = "\r\n";
#else
inline constexpr std::string_view kNewFileLineEnd = "\n";
#endif

struct KeyName {
  std::string_view section;
  std::string_view key;
};

struct Assignment {
  std::string_view section;
  std::string_view key;
  std::string_view value;
  // The key's line goes instead, with those of its duplicates in the same
  // section, and a missing key stays missing. A group never both sets and
  // removes one key.
  bool remove = false;
};

// The value of `key` in the first section named `section`, with blanks at its
// ends and one pair of outer quotes removed; nothing when either is missing.
// Names match without regard to ASCII case; the first of duplicate keys wins.
// A section's name runs to the last "]" of its line, as the system reads it.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key);
// Each key's value as FindValue gives it, from one pass over the text.
std::vector<std::optional<std::string_view>> FindValues(std::string_view text,
                                                        std::span<const KeyName> keys);

// `text` with each assignment applied in turn: an existing key gets the new
// value on its own line, a missing key is added after the last key of its
// section, a missing section is added at the end; a removal takes the key's
// line out, leaving its section, even when empty. One pass over the text
// however many assignments there are.
std::string ApplyAssignments(std::string_view text, std::span<const Assignment> assignments);

}  // namespace platform::ini
