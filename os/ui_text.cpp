/*
 * Holds the current language and gives the program's texts in it, the Japanese text itself being
 * the key into the catalog.
 */
#include "os/ui_text.h"

#include <atomic>

#include "os/ui_catalog.h"

namespace platform {
namespace {

std::atomic<UiLanguage> current_language = UiLanguage::kJapanese;

}  // namespace

void SetUiLanguage(UiLanguage language) { current_language = language; }

UiLanguage CurrentUiLanguage() { return current_language; }

// The view points into the catalog or the caller's own text and lasts no longer than that.
std::string_view UiText(std::string_view japanese) {
  if (current_language == UiLanguage::kJapanese) return japanese;
  return EnglishCatalog().Find(japanese).value_or(japanese);
}

std::string UiFormat(std::string_view japanese, std::span<const std::string_view> values) {
  std::string_view text = UiText(japanese);
  std::string result;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%')) {
    result.append(text.substr(0, at));
    text.remove_prefix(at);
    // "%1" gives index 0; a character below '1' wraps round to a huge index, so "%0" stays as
    // written, as does a "%" at the end.
    const std::size_t index =
        text.size() > 1 ? static_cast<std::size_t>(text[1] - '1') : values.size();
    if (index < values.size()) {
      result.append(values[index]);
      text.remove_prefix(2);
    } else {
      result += '%';
      text.remove_prefix(1);
    }
  }
  return result.append(text);
}

}  // namespace platform
