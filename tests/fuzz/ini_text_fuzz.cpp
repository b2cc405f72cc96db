// Any settings file and any edit of it: the edit sets the keys it names and
// nothing else. The input is the file, then NUL-separated section, key and
// value triples; a triple whose names no program would use is left out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "os/ini_text.h"

namespace {

using fuzz_support::Require;
using platform::ini::Assignment;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

bool IsName(std::string_view name, std::string_view forbidden) {
  return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) &&
         name.find_first_of(forbidden) == std::string_view::npos;
}

bool IsSectionName(std::string_view name) { return IsName(name, "]\r\n"); }

bool IsKeyName(std::string_view name) {
  return IsName(name, "=\r\n") && name.front() != '[' && name.front() != ';';
}

// A line end inside a value would start another line, so it is written as a blank.
std::string ReadBack(std::string_view value) {
  std::string read(value);
  std::ranges::replace_if(
      read, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return read;
}

// Lines as a reader sees them: LF, CR LF and CR each end one.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    std::size_t next = end + 1;
    if (end < text.size() && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(std::min(next, text.size()));
  }
  return lines;
}

// The part of a line an edit of its key keeps: up to the "=" and the blanks
// after it. Nothing for a line that sets none of the keys.
std::optional<std::string_view> KeptPartOfKeyLine(std::string_view line,
                                                  const std::vector<Assignment>& edits) {
  std::size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  if (start == line.size() || line[start] == ';' || line[start] == '[') return std::nullopt;
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view key = line.substr(start, equals - start);
  while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
  if (std::ranges::none_of(edits, [key](const Assignment& a) { return SameName(a.key, key); })) {
    return std::nullopt;
  }
  ++equals;
  while (equals < line.size() && IsBlank(line[equals])) ++equals;
  return line.substr(0, equals);
}

// Every line of the file is in the edited file, in order, byte for byte; a
// line that may set an edited key keeps at least its key. A byte-order mark
// stays in front of them all.
void RequireOtherLinesKept(std::string_view before, std::string_view after,
                           const std::vector<Assignment>& edits) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (before.starts_with(kByteOrderMark)) {
    Require(after.starts_with(kByteOrderMark));
    before.remove_prefix(kByteOrderMark.size());
    after.remove_prefix(kByteOrderMark.size());
  }
  const std::vector<std::string_view> old_lines = LinesOf(before);
  const std::vector<std::string_view> new_lines = LinesOf(after);
  Require(new_lines.size() >= old_lines.size() &&
          new_lines.size() <= old_lines.size() + 2 * edits.size());
  std::size_t next = 0;
  for (const std::string_view line : old_lines) {
    const std::optional<std::string_view> kept = KeptPartOfKeyLine(line, edits);
    while (next < new_lines.size() &&
           !(kept ? new_lines[next].starts_with(*kept) : new_lines[next] == line)) {
      ++next;
    }
    Require(next < new_lines.size());
    ++next;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> fields =
      fuzz_support::FieldsAtNul({reinterpret_cast<const char*>(data), size});
  const std::string_view text = fields.front();
  std::vector<Assignment> edits;
  for (std::size_t at = 1; at + 2 < fields.size() && edits.size() < 16; at += 3) {
    if (IsSectionName(fields[at]) && IsKeyName(fields[at + 1])) {
      edits.push_back({fields[at], fields[at + 1], fields[at + 2]});
    }
  }
  // Every edited section with every edited key, most of them set by no edit.
  std::vector<platform::ini::KeyName> probes;
  for (const Assignment& section : edits) {
    for (const Assignment& key : edits) probes.push_back({section.section, key.key});
  }
  const auto values_before = platform::ini::FindValues(text, probes);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    Require(values_before[i] == platform::ini::FindValue(text, probes[i].section, probes[i].key));
  }

  const std::string edited = platform::ini::ApplyAssignments(text, edits);
  RequireOtherLinesKept(text, edited, edits);
  const auto values_after = platform::ini::FindValues(edited, probes);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const auto last_edit = std::ranges::find_if(edits.rbegin(), edits.rend(), [&](const auto& a) {
      return SameName(a.section, probes[i].section) && SameName(a.key, probes[i].key);
    });
    if (last_edit == edits.rend()) {
      Require(values_after[i] == values_before[i]);
    } else {
      Require(values_after[i] == ReadBack(last_edit->value));
    }
  }
  return 0;
}
