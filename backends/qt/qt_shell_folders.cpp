/*
 * Gives the desktop folder from Qt's standard paths, as bytes for the program.
 */
#include <QStandardPaths>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"

namespace platform::qt {

std::string QtBackend::DesktopFolder() const {
  return ToBytes(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

}  // namespace platform::qt
