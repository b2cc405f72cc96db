#pragma once

#include <string>
#include <string_view>

// Bytes as a URI carries them.
namespace platform {

// The text with each byte that `kept` does not keep written as "%" and two
// upper-case hexadecimal digits.
std::string PercentEscaped(std::string_view text, bool (*kept)(unsigned char byte));

// The characters a URI never needs to escape: letters, digits and "-._~".
bool IsUnreservedInUri(unsigned char byte);

}  // namespace platform
