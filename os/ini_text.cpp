#include "os/ini_text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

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

  // Moves on to the next line that starts with `first` after its blanks,
  // looking only at the bytes that could begin one; false when none does.
  bool SkipToLineStartingWith(char first) {
    for (std::size_t at = text_.find(first, pos_); at != std::string_view::npos;
         at = text_.find(first, at + 1)) {
      std::size_t start = at;
      while (start > pos_ && IsBlank(text_[start - 1])) --start;
      if (start == pos_ || text_[start - 1] == '\n' || text_[start - 1] == '\r') {
        pos_ = start;
        return true;
      }
    }
    pos_ = text_.size();
    return false;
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
    // The last "]", as the system's profile functions read it: a Shift-JIS
    // trail byte may be one.
    const std::size_t close = content.rfind(']');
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
  std::size_t line_begin = 0;  // the key's line, with its line end
  std::size_t line_end = 0;
  // The lines of the key's duplicates after it in that section, which a
  // removal takes too: else the next would read as the key.
  std::vector<std::pair<std::size_t, std::size_t>> duplicate_lines;
  std::size_t append_at = 0;  // after the section's last key line, or its header
};

// The places of many keys from one pass over the text. Only the first section
// of each name counts, and only its lines are parsed past their first
// character: the pass stops once every wanted section has ended.
class KeyLocator {
 public:
  static std::vector<KeyPlace> Locate(std::string_view text, std::span<const KeyName> keys) {
    KeyLocator locator(keys);
    locator.Scan(text);
    return std::move(locator.places_);
  }

 private:
  // A file's few wanted names are compared in place: a hash of each would
  // cost more than the comparisons.
  struct Section {
    std::string_view name;
    bool seen = false;
    std::size_t append_at = 0;
    std::vector<std::size_t> queries;
  };

  explicit KeyLocator(std::span<const KeyName> keys) : keys_(keys), places_(keys.size()) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      auto section = std::ranges::find_if(
          sections_, [&](const Section& known) { return NamesEqual(known.name, keys[i].section); });
      if (section == sections_.end()) {
        section = sections_.insert(sections_.end(), Section{.name = keys[i].section});
      }
      section->queries.push_back(i);
    }
  }

  Section* Wanted(std::string_view name) {
    const auto section = std::ranges::find_if(
        sections_, [name](const Section& known) { return NamesEqual(known.name, name); });
    return section == sections_.end() || section->seen ? nullptr : &*section;
  }

  // The first of duplicate keys wins.
  void FoundKey(const Section& section, const ParsedLine& parsed, const Line& line) {
    for (const std::size_t query : section.queries) {
      KeyPlace& place = places_[query];
      if (!NamesEqual(keys_[query].key, parsed.name)) continue;
      if (place.key_found) {
        place.duplicate_lines.emplace_back(line.begin, line.end);
      } else {
        place.key_found = true;
        place.raw_value = parsed.raw_value;
        place.line_begin = line.begin;
        place.line_end = line.end;
      }
    }
  }

  void Scan(std::string_view text) {
    std::size_t unseen = sections_.size();
    Section* current = nullptr;
    LineScanner scanner(text);
    Line line;
    // Outside the wanted sections only a section header matters.
    while ((current != nullptr || scanner.SkipToLineStartingWith('[')) && scanner.Next(line)) {
      const std::string_view content = line.content.substr(LeadingBlanks(line.content));
      if (content.empty() || (current == nullptr && content.front() != '[')) continue;
      const ParsedLine parsed = ParseLine(content);
      if (parsed.kind == LineKind::kSection) {
        if (current != nullptr) Close(*current);
        current = nullptr;
        if (unseen == 0) break;
        current = Wanted(parsed.name);
        if (current == nullptr) continue;
        current->seen = true;
        current->append_at = line.end;
        --unseen;
      } else if (current != nullptr && parsed.kind == LineKind::kKey) {
        FoundKey(*current, parsed, line);
        current->append_at = line.end;
      }
    }
    if (current != nullptr) Close(*current);
  }

  void Close(const Section& section) {
    for (const std::size_t query : section.queries) {
      places_[query].section_found = true;
      places_[query].append_at = section.append_at;
    }
  }

  std::span<const KeyName> keys_;
  std::vector<Section> sections_;
  std::vector<KeyPlace> places_;
};

std::string_view LineEndStyle(std::string_view text) {
  const std::size_t first = text.find_first_of("\r\n");
  if (first == std::string_view::npos) return kNewFileLineEnd;
  if (text[first] == '\n') return "\n";
  return text.substr(first + 1).starts_with('\n') ? "\r\n" : "\r";
}

// A lone CR before the LF of the next line would join it into one line end.
std::string_view LineEndBefore(std::string_view text, std::size_t at, std::string_view eol) {
  return eol == "\r" && at < text.size() && text[at] == '\n' ? "\r\n" : eol;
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

// Key lines to add in one place, each key once: a key assigned again keeps
// its place and takes the later value.
class AddedKeys {
 public:
  void Set(std::string_view key, std::string value) {
    const auto same =
        std::ranges::find_if(keys_, [key](const std::pair<std::string_view, std::string>& added) {
          return NamesEqual(added.first, key);
        });
    if (same != keys_.end()) {
      same->second = std::move(value);
    } else {
      keys_.emplace_back(key, std::move(value));
    }
  }

  void AppendTo(std::string& out, std::string_view eol) const {
    for (const auto& [key, value] : keys_) {
      out.append(key).append("=").append(value).append(eol);
    }
  }

 private:
  std::vector<std::pair<std::string_view, std::string>> keys_;
};

// The assignments as edits of the text as it is, made in one pass over it:
// the same text as applying them one by one, each to what the one before left.
class GroupEdit {
 public:
  GroupEdit(std::string_view text, std::span<const Assignment> assignments) : text_(text) {
    std::vector<KeyName> names;
    names.reserve(assignments.size());
    for (const Assignment& assignment : assignments) {
      names.push_back({assignment.section, assignment.key});
    }
    const std::vector<KeyPlace> places = KeyLocator::Locate(text, names);
    for (std::size_t i = 0; i < assignments.size(); ++i) Add(assignments[i], places[i]);
  }

  std::string Result() const {
    const std::string_view eol = LineEndStyle(text_);
    std::string out;
    out.reserve(text_.size() + 64 * (replaced_.size() + added_.size() + new_sections_.size()));
    std::size_t copied = 0;
    auto copy_to = [&](std::size_t at) {
      out.append(text_.substr(copied, at - copied));
      copied = at;
    };
    auto next_added = added_.begin();
    auto add_before = [&](std::size_t limit) {
      for (; next_added != added_.end() && next_added->first < limit; ++next_added) {
        copy_to(next_added->first);
        next_added->second.AppendTo(out, LineEndBefore(text_, next_added->first, eol));
      }
    };
    for (const auto& [begin, replacement] : replaced_) {
      add_before(begin);
      copy_to(begin);
      out.append(replacement.second);
      copied = replacement.first;
    }
    add_before(text_.size());
    copy_to(text_.size());
    // What goes after the last line: the keys of the section it ends, then
    // the new sections; a last line without its line end gets one first.
    const bool section_ends_text = next_added != added_.end();
    if ((section_ends_text || !new_sections_.empty()) && EndsInsideLine(text_)) out.append(eol);
    if (section_ends_text) next_added->second.AppendTo(out, eol);
    for (const auto& [section, keys] : new_sections_) {
      out.append("[").append(section).append("]").append(eol);
      keys.AppendTo(out, eol);
    }
    return out;
  }

 private:
  void Add(const Assignment& assignment, const KeyPlace& place) {
    if (assignment.remove) {
      if (!place.key_found) return;
      replaced_[place.line_begin] = {place.line_end, std::string()};
      for (const auto& [begin, end] : place.duplicate_lines)
        replaced_[begin] = {end, std::string()};
      return;
    }
    std::string value = EncodeValue(assignment.value);
    if (place.key_found) {
      const std::size_t begin =
          place.raw_value.data() - text_.data() + LeadingBlanks(place.raw_value);
      const std::size_t end = place.raw_value.data() - text_.data() + place.raw_value.size();
      replaced_[begin] = {end, std::move(value)};
    } else if (place.section_found) {
      added_[place.append_at].Set(assignment.key, std::move(value));
    } else {
      auto section = std::ranges::find_if(new_sections_,
                                          [&](const std::pair<std::string_view, AddedKeys>& added) {
                                            return NamesEqual(added.first, assignment.section);
                                          });
      if (section == new_sections_.end()) {
        section = new_sections_.insert(new_sections_.end(), {assignment.section, AddedKeys()});
      }
      section->second.Set(assignment.key, std::move(value));
    }
  }

  std::string_view text_;
  // By where each new value starts: where it ends, and the value.
  std::map<std::size_t, std::pair<std::size_t, std::string>> replaced_;
  // By where a section's key lines end.
  std::map<std::size_t, AddedKeys> added_;
  std::vector<std::pair<std::string_view, AddedKeys>> new_sections_;
};

}  // namespace

std::vector<std::optional<std::string_view>> FindValues(std::string_view text,
                                                        std::span<const KeyName> keys) {
  std::vector<std::optional<std::string_view>> values;
  values.reserve(keys.size());
  for (const KeyPlace& place : KeyLocator::Locate(text, keys)) {
    if (!place.key_found) {
      values.emplace_back();
      continue;
    }
    std::string_view value = TrimBlanks(place.raw_value);
    if (HasOuterQuotes(value)) value = value.substr(1, value.size() - 2);
    values.emplace_back(value);
  }
  return values;
}

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
  const KeyName name{section, key};
  return FindValues(text, {&name, 1}).front();
}

std::string ApplyAssignments(std::string_view text, std::span<const Assignment> assignments) {
  return GroupEdit(text, assignments).Result();
}

}  // namespace platform::ini
