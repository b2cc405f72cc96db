// The program's entry point on the Qt backend: the framework's run, which
// starts the toolkit when a window is wanted.
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "backends/qt/font_substitutes.h"
#include "backends/qt/qt_backend.h"
#include "backends/qt/termination_watcher.h"
#include "framework/dialog.h"
#include "framework/program_run.h"
#include "framework/win_app.h"

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool XServerReachable() {
  if (!Set("DISPLAY")) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

bool WaylandCompositorReachable() {
  if (!Set("WAYLAND_DISPLAY")) return false;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  wl_display_disconnect(display);
  return true;
}

// Asks the servers themselves, so that a missing display is one clear line
// rather than the toolkit's abort. The toolkit tries the Wayland compositor
// first when WAYLAND_DISPLAY is set, then the X server.
bool DisplayReachable() {
  return Set("QT_QPA_PLATFORM") || WaylandCompositorReachable() || XServerReachable();
}

void LoadJapaneseTranslations(QApplication& application, QTranslator& translator) {
  if (translator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    application.installTranslator(&translator);
  }
}

// The program's only settings are its INI file: the toolkit's own store (custom
// colours, file-dialog history) points where nothing can be written.
void KeepToolkitSettingsAway() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, QStringLiteral("/dev/null/orlenta"));
    }
  }
}

// The toolkit starts only now: what needs no window needs no display either.
int StartToolkit(int& argc, char** argv, const std::function<void()>& run_window) {
  if (!DisplayReachable()) {
    std::fputs(
        "orlenta: no display to open the window on (set DISPLAY to a running X server or "
        "WAYLAND_DISPLAY to a running Wayland compositor)\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("orlenta");
  QApplication::setDesktopFileName("orlenta");
  QTranslator translator;
  LoadJapaneseTranslations(application, translator);
  platform::qt::InstallFontSubstitutes();
  KeepToolkitSettingsAway();

  platform::qt::TerminationWatcher watcher([] {
    // Saves as a close request does, without asking anything.
    const CWinApp* app = AfxGetApp();
    if (app->m_pMainWnd != nullptr && app->m_pMainWnd->IsRunning()) {
      app->m_pMainWnd->SendMessage(platform::Message{.message = WM_ENDSESSION});
    }
  });
  run_window();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::qt::QtBackend backend;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return platform::RunProgram(backend, arguments, [&](const std::function<void()>& run_window) {
    return StartToolkit(argc, argv, run_window);
  });
}
