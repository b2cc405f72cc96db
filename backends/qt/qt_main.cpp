// The program's entry point on the Qt backend: the framework's run, which
// starts the toolkit when a window is wanted.
#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/startup_paths.h"
#include "backends/qt/font_substitutes.h"
#include "backends/qt/qt_backend.h"
#include "backends/qt/termination_watcher.h"
#include "backends/qt/toolkit_start_watch.h"
#include "framework/dialog.h"
#include "framework/program_run.h"
#include "framework/win_app.h"
#include "os/ui_text.h"

namespace {

// The stock dialogs and buttons in the program's language; English is the
// toolkit's own.
void LoadToolkitTranslations(QApplication& application, QTranslator& translator) {
  const char* catalog =
      platform::CurrentUiLanguage() == platform::UiLanguage::kJapanese ? "qtbase_ja" : "qtbase_en";
  if (translator.load(catalog, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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

// The Japanese carries the English too, for a console without Japanese
// glyphs.
void ReportNoDisplay() {
  const std::string_view message = platform::UiText(
      "orlenta: ウィンドウを開くディスプレイがありません（DISPLAY に動いている X "
      "サーバーを、または WAYLAND_DISPLAY に動いている Wayland "
      "コンポジターを指定してください） / no display to open the window on (set DISPLAY to a "
      "running X server or WAYLAND_DISPLAY to a running Wayland compositor)\n");
  std::fwrite(message.data(), 1, message.size(), stderr);
}

// The toolkit starts only now: what needs no window needs no display either.
int StartToolkit(int& argc, char** argv, const std::function<void()>& run_window) {
  std::optional<QApplication> started;
  {
    const platform::qt::ToolkitStartWatch watch(ReportNoDisplay);
    started.emplace(argc, argv);
  }
  QApplication& application = *started;
  QApplication::setApplicationName("orlenta");
  QApplication::setDesktopFileName("orlenta");
  QTranslator translator;
  LoadToolkitTranslations(application, translator);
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
  platform::qt::QtBackend backend(orlenta::LinuxHomeFolder(std::getenv("HOME")));
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return platform::RunProgram(backend, arguments, [&](const std::function<void()>& run_window) {
    return StartToolkit(argc, argv, run_window);
  });
}
