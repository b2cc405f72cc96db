#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "framework/backend.h"

namespace platform {

// What a backend does around the window: starts its window system, calls
// `run_window` while the system is up, and gives the program's status.
using WindowSystemStart = std::function<int(const std::function<void()>& run_window)>;

// The program's run, the same on every backend: the application object gets
// the backend and its paths, answers a command line that needs no window, and
// only then is the window system started, for InitInstance to run the window.
int RunProgram(Backend& backend, std::span<const std::string_view> arguments,
               const WindowSystemStart& start_window_system);

}  // namespace platform
