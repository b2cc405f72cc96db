#include "os/ini_text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform::ini {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t LeadingBlanks(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && IsBlank(s[n])) ++n;
  return n;
}

std::string_view TrimBlanks(std::string_view s) {
  s.remove_prefix(LeadingBlanks(s));
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool HasOuterQuotes(std::string_view s) {
  return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.front() == s.back();
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool NamesEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// One line: its bytes without the line end, and where it starts and ends
// (after its line end) in the text.
struct Line {
  std::string_view content;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Walks the text line by line; LF, CR LF and CR all end a line. The next LF is
// remembered, so every byte is looked at a bounded number of times even when
// a file mixes line ends or holds one line of megabytes.
class LineScanner {
 public:
  explicit LineScanner(std::string_view text) : text_(text) {
    if (text_.starts_with(kUtf8Bom)) pos_ = kUtf8Bom.size();
    next_lf_ = text_.find('\n', pos_);
  }

  bool Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    if (next_lf_ < pos_) next_lf_ = text_.find('\n', pos_);
    const std::size_t limit = std::min(next_lf_, text_.size());
    const void* cr = std::memchr(text_.data() + pos_, '\r', limit - pos_);
    std::size_t content_end = limit;
    std::size_t end = limit == text_.size() ? limit : limit + 1;
    if (cr != nullptr) {
      content_end = static_cast<const char*>(cr) - text_.data();
      end = content_end + 1;
      if (end < text_.size() && text_[end] == '\n') ++end;
    }
    line = {text_.substr(pos_, content_end - pos_), pos_, end};
    pos_ = end;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t next_lf_ = 0;
};

enum class LineKind { kOther, kSection, kKey };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;
  std::string_view raw_value;  // everything after the first "="
};

ParsedLine ParseLine(std::string_view content) {
  content.remove_prefix(LeadingBlanks(content));
  if (content.empty() || content.front() == ';') return {};
  if (content.front() == '[') {
    const std::size_t close = content.find(']');
    if (close == std::string_view::npos) return {};
    return {LineKind::kSection, TrimBlanks(content.substr(1, close - 1)), {}};
  }
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineKind::kKey, TrimBlanks(content.substr(0, equals)), content.substr(equals + 1)};
}

// Where a key stands in the first section of its name, or where it would go.
struct KeyPlace {
  bool section_found = false;
  bool key_found = false;
  std::string_view raw_value;
  std::size_t append_at = 0;  // after the section's last key line, or its header
};

KeyPlace LocateKey(std::string_view text, std::string_view section, std::string_view key) {
  KeyPlace place;
  LineScanner scanner(text);
  Line line;
  while (scanner.Next(line)) {
    const ParsedLine parsed = ParseLine(line.content);
    if (parsed.kind == LineKind::kSection) {
      if (place.section_found) break;
      place.section_found = NamesEqual(parsed.name, section);
      place.append_at = line.end;
    } else if (place.section_found && parsed.kind == LineKind::kKey) {
      if (NamesEqual(parsed.name, key)) {
        place.key_found = true;
        place.raw_value = parsed.raw_value;
        break;
      }
      place.append_at = line.end;
    }
  }
  return place;
}

std::string_view LineEndStyle(std::string_view text) {
  const std::size_t first = text.find_first_of("\r\n");
  if (first == std::string_view::npos) return kNewFileLineEnd;
  if (text[first] == '\n') return "\n";
  return text.substr(first + 1).starts_with('\n') ? "\r\n" : "\r";
}

bool EndsInsideLine(std::string_view text) {
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  return !text.empty() && text.back() != '\n' && text.back() != '\r';
}

// The value as it goes after "=": a line end inside it would start a new key,
// so each becomes a blank; a value that reading would trim or unquote is
// quoted so that it reads back as written.
std::string EncodeValue(std::string_view value) {
  std::string encoded(value);
  std::replace_if(
      encoded.begin(), encoded.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  if (TrimBlanks(encoded).size() != encoded.size() || HasOuterQuotes(encoded)) {
    encoded = '"' + encoded + '"';
  }
  return encoded;
}

void InsertLines(std::string& text, std::size_t pos, std::string lines, std::string_view eol) {
  if (pos == text.size() && EndsInsideLine(text)) lines.insert(0, eol);
  text.insert(pos, lines);
}

void Apply(std::string& text, const Assignment& assignment) {
  const KeyPlace place = LocateKey(text, assignment.section, assignment.key);
  const std::string value = EncodeValue(assignment.value);
  if (place.key_found) {
    const std::size_t begin = place.raw_value.data() - text.data() + LeadingBlanks(place.raw_value);
    const std::size_t end = place.raw_value.data() - text.data() + place.raw_value.size();
    text.replace(begin, end - begin, value);
    return;
  }
  const std::string_view eol = LineEndStyle(text);
  std::string key_line = std::string(assignment.key) + '=' + value + std::string(eol);
  if (place.section_found) {
    InsertLines(text, place.append_at, std::move(key_line), eol);
  } else {
    InsertLines(text, text.size(),
                '[' + std::string(assignment.section) + ']' + std::string(eol) + key_line, eol);
  }
}

}  // namespace

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
  const KeyPlace place = LocateKey(text, section, key);
  if (!place.key_found) return std::nullopt;
  std::string_view value = TrimBlanks(place.raw_value);
  if (HasOuterQuotes(value)) value = value.substr(1, value.size() - 2);
  return value;
}

std::string ApplyAssignments(std::string_view text, std::span<const Assignment> assignments) {
  std::string result(text);
  for (const Assignment& assignment : assignments) Apply(result, assignment);
  return result;
}

}  // namespace platform::ini
