/*
 * Runs the start-up steps, whose order matters, then hands over to the window system.
 */
#include "framework/program_run.h"

#include <optional>

#include "framework/win_app.h"
#include "os/executable_path.h"
#include "os/ui_text.h"

namespace platform {

int RunProgram(Backend& backend, std::span<const std::string_view> arguments,
               const WindowSystemStart& start_window_system) {
  CWinApp* app = AfxGetApp();
  // Must precede StartUp, which names the help page by the current language.
  platform::SetUiLanguage(platform::UserUiLanguage());
  app->SetBackend(backend);
  app->StartUp(ExecutablePath());
  // Any status given, 0 included, ends the run here.
  if (const std::optional<int> status = app->ProcessCommandLine(arguments)) return *status;
  return start_window_system([app] { app->InitInstance(); });
}

}  // namespace platform
