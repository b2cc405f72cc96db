#include <QStandardPaths>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

std::string QtBackend::DesktopFolder() const {
  return ToBytes(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

}  // namespace platform::qt
