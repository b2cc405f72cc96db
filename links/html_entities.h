#pragma once

#include <optional>
#include <string_view>

namespace orlenta::html {

// The character a named reference stands for ("amp" for "&amp;"); names are
// case-sensitive, as HTML's are.
std::optional<char32_t> NamedCharacterReference(std::string_view name);

}  // namespace orlenta::html
