#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

// Program strings are bytes, UTF-8 on Linux, yet a settings file may hold any
// bytes. Each byte that is not part of well-formed UTF-8 is shown as the
// private-use character U+EF00 + byte (U+EF80 to U+EFFF) and turned back into
// that byte, so that every byte string comes out of a widget as it went in,
// and text typed around such a byte is added as UTF-8.
QString ToQString(std::string_view bytes);
std::string ToBytes(const QString& text);

}  // namespace platform::qt
