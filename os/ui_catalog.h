#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A translation of the program's texts, read from a gettext catalog (.po):
// each Japanese text (msgid) with its translation (msgstr). Read as far as
// the program's catalogs use the format: comments, strings continued on the
// next lines, and the escapes \n, \t, \" and \\. An empty translation and the
// header (the empty msgid) give no entry.
class UiCatalog {
 public:
  static UiCatalog Parse(std::string_view po_text);

  std::optional<std::string_view> Find(std::string_view japanese) const;
  const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

// The English catalog, translations/en.po, as the build put it in the program.
const UiCatalog& EnglishCatalog();

}  // namespace platform
