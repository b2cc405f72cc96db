#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "os/ui_language.h"

namespace platform {

// The language the program's texts are shown in, chosen once at start-up;
// Japanese, the design's, until then.
void SetUiLanguage(UiLanguage language);
UiLanguage CurrentUiLanguage();

// A text of the program's own, written in the code in Japanese (UTF-8), in the
// current language: itself in Japanese, else its entry in the language's
// catalog, or itself where the catalog has none.
std::string_view UiText(std::string_view japanese);

// UiText with "%1", "%2"... replaced by the values, in one pass, so that a
// "%1" inside a value stays as it is.
std::string UiFormat(std::string_view japanese, std::span<const std::string_view> values);
inline std::string UiFormat(std::string_view japanese,
                            std::initializer_list<std::string_view> values) {
  return UiFormat(japanese, std::span(values.begin(), values.size()));
}

}  // namespace platform
