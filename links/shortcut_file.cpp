/*
 * Reads the link out of two kinds of shortcut file, told apart by the end of the file's name and
 * not by the contents. A desktop entry is parsed here line by line and its values unescaped; an
 * Internet shortcut gets its URL from the INI lookup and its title from the file name. Both ways
 * end in LinkOf, which has MakeLink clean and escape the parts and gives nothing when no address
 * is left.
 */
#include "links/shortcut_file.h"

#include <string>

#include "links/html_text.h"
#include "links/native_path.h"
#include "os/ini_text.h"

namespace orlenta {
namespace {

constexpr std::string_view kDesktopSuffix = ".desktop";
constexpr std::string_view kInternetShortcutSuffix = ".url";

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view lower_case_suffix) {
  return text.size() >= lower_case_suffix.size() &&
         html::EqualsIgnoringAsciiCase(text.substr(text.size() - lower_case_suffix.size()),
                                       lower_case_suffix);
}

// The "\r" is dropped at the end only, so lines that end in "\r\n" read like those that end in
// "\n".
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// A desktop entry's value with its escapes "\s", "\n", "\t", "\r" and "\\".
std::string Unescaped(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    // The escaped character is consumed together with its backslash, so two backslashes and an "n"
    // give one backslash and an "n", not a line break.
    switch (value[++i]) {
      case 's':
        text += ' ';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      // This turns "\\" into one backslash; an unknown escape loses its backslash and keeps its
      // character.
      default:
        text += value[i];
    }
  }
  return text;
}

// The keys of the "[Desktop Entry]" group that a link needs. Names are
// case-sensitive; the group's first occurrence of a key counts.
struct DesktopEntry {
  // Empty optionals tell a key that is absent from one with an empty value.
  std::optional<std::string> type;
  std::optional<std::string> url;
  std::optional<std::string> name;
};

DesktopEntry ReadDesktopEntry(std::string_view contents) {
  DesktopEntry entry;
  bool in_entry_group = false;
  while (!contents.empty()) {
    const std::size_t end = std::min(contents.find('\n'), contents.size());
    const std::string_view line = Trimmed(contents.substr(0, end));
    // The last line may lack its "\n"; `end` is then the size, and remove_prefix must not be given
    // more than that.
    contents.remove_prefix(std::min(end + 1, contents.size()));
    if (line.starts_with('[')) {
      // Any other group header switches reading off, so a "Name" in a later group cannot become
      // the title.
      in_entry_group = line == "[Desktop Entry]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_entry_group || line.starts_with('#') || equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    // The key is compared whole, so a translated "Name[de]" does not count as "Name".
    std::optional<std::string>* field = key == "Type"                      ? &entry.type
                                        : key == "URL" || key == "URL[$e]" ? &entry.url
                                        : key == "Name"                    ? &entry.name
                                                                           : nullptr;
    // A field once set stays, even when its value is empty. Trimming comes before unescaping, so a
    // blank spelled "\s" is not trimmed here.
    if (field != nullptr && !*field) *field = Unescaped(Trimmed(line.substr(equals + 1)));
  }
  return entry;
}

std::optional<Link> LinkOf(std::string_view url, std::string_view title) {
  Link link = MakeLink(url, title);
  // Tested after cleaning, because a URL of blanks or control characters alone becomes empty only
  // in MakeLink.
  if (link.url.empty()) return std::nullopt;
  return link;
}

}  // namespace

bool IsShortcutFileName(std::string_view path) {
  return EndsWithIgnoringAsciiCase(path, kDesktopSuffix) ||
         EndsWithIgnoringAsciiCase(path, kInternetShortcutSuffix);
}

std::optional<Link> ReadShortcutFile(std::string_view path, std::string_view contents) {
  if (EndsWithIgnoringAsciiCase(path, kDesktopSuffix)) {
    const DesktopEntry entry = ReadDesktopEntry(contents);
    // An entry without a Type compares unequal to "Link" too, and so gives nothing.
    if (entry.type != "Link" || !entry.url) return std::nullopt;
    return LinkOf(*entry.url, entry.name.value_or(""));
  }
  if (EndsWithIgnoringAsciiCase(path, kInternetShortcutSuffix)) {
    const std::optional<std::string_view> url =
        platform::ini::FindValue(contents, "InternetShortcut", "URL");
    if (!url) return std::nullopt;
    const std::string_view file_name = FileNameOf(path);
    // The path ends in the suffix, which holds no separator, so the file name is at least that
    // long and the subtraction cannot wrap. "/home/u/News.url" is titled "News".
    return LinkOf(*url, file_name.substr(0, file_name.size() - kInternetShortcutSuffix.size()));
  }
  return std::nullopt;
}

}  // namespace orlenta
