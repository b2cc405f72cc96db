/*
 * Keeps one process-wide pointer to the user-interface services, which must be installed before
 * Ui() is first called, and finds the running main window to own their boxes.
 */
#include "platform/ui_services.h"

#include <cstdio>
#include <cstdlib>

#include "platform/dialog.h"
#include "platform/win_app.h"

namespace platform {
namespace {
UiServices* installed = nullptr;
}

DialogHost* ModalOwner() {
  const CWinApp* app = AfxGetApp();
  CDialog* main_window = app != nullptr ? app->m_pMainWnd : nullptr;
  if (main_window == nullptr || !main_window->IsRunning()) return nullptr;
  return &main_window->Host();
}

UiServices& Ui() {
  if (installed == nullptr) {
    std::fputs("orlenta: no user-interface services installed\n", stderr);
    std::abort();
  }
  return *installed;
}

// Ownership stays with the caller, who keeps the services alive while installed and can later put
// the returned ones back.
UiServices* InstallUiServices(UiServices* services) {
  UiServices* previous = installed;
  installed = services;
  return previous;
}

}  // namespace platform
