/*
 * Asks Qt for the user's desktop and home folders and returns the paths as UTF-8 bytes.
 */
#include <QDir>
#include <QStandardPaths>

#include "platform/qt/qt_text.h"
#include "platform/shell_folders.h"

namespace platform {

std::string DesktopFolder() {
  return qt::ToBytes(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

std::string HomeFolder() { return qt::ToBytes(QDir::homePath()); }

}  // namespace platform
