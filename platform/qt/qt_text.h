#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

// Program strings are UTF-8 bytes on Linux.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToBytes(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace platform::qt
