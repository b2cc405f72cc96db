#pragma once

#include "backends/qt/qt_backend.h"
#include "fake_backend/modal_script.h"

namespace window_test {

// The Qt backend with the system's boxes and shell stood in for by the modal
// script. Its windows are the real ones.
using ScriptedUi = ScriptedBackend<platform::qt::QtBackend>;

}  // namespace window_test
