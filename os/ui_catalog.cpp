/*
 * Turns the text of a .po catalog into a map from msgid to msgstr in one pass over its lines, and
 * looks texts up in it. Parse gathers one entry at a time; the next msgid or the end of the text
 * stores it, so a msgid has to come ahead of its msgstr.
 */
#include "os/ui_catalog.h"

#include <utility>

namespace platform {
namespace {

// The text of a quoted string on one line, its escapes resolved.
std::string Unquoted(std::string_view line) {
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  // A lone quote is found by both searches, so close equals open and the line gives an empty text.
  if (open == std::string_view::npos || close <= open) return {};
  std::string text;
  for (std::size_t at = open + 1; at < close; ++at) {
    char c = line[at];
    if (c == '\\' && at + 1 < close) {
      // Stepping past the escaped character keeps a second backslash from starting an escape of
      // its own: two backslashes and an n give one backslash and an n.
      c = line[++at];
      if (c == 'n') c = '\n';
      if (c == 't') c = '\t';
    }
    text += c;
  }
  return text;
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  return line;
}

}  // namespace

UiCatalog UiCatalog::Parse(std::string_view po_text) {
  UiCatalog catalog;
  std::string id;
  std::string translation;
  std::string* reading = nullptr;
  const auto keep = [&] {
    // A msgid met again replaces the earlier translation.
    if (!id.empty() && !translation.empty())
      catalog.entries_[std::move(id)] = std::move(translation);
    id.clear();
    translation.clear();
    reading = nullptr;
  };
  while (!po_text.empty()) {
    const std::size_t end = po_text.find('\n');
    const std::string_view line = Trimmed(po_text.substr(0, end));
    po_text.remove_prefix(end == std::string_view::npos ? po_text.size() : end + 1);
    if (line.starts_with("msgid ")) {
      keep();
      id = Unquoted(line);
      reading = &id;
    } else if (line.starts_with("msgstr ")) {
      translation = Unquoted(line);
      reading = &translation;
    } else if (line.starts_with('"') && reading != nullptr) {
      *reading += Unquoted(line);
    }
  }
  keep();
  return catalog;
}

std::optional<std::string_view> UiCatalog::Find(std::string_view japanese) const {
  const auto entry = entries_.find(japanese);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

}  // namespace platform
