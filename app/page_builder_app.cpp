#include "app/page_builder_app.h"

#include <cstdlib>

#include "app/default_output_folder.h"
#include "app/startup_paths.h"
#include "platform/executable_path.h"
#include "window/page_builder_dlg.h"

// The one application object; its settings path is fixed before anything runs.
CPageBuilderApp theApp;

CPageBuilderApp::CPageBuilderApp() {
#ifdef _WIN32
  m_pszProfileName =
      orlenta::SettingsPathFromExecutable(platform::ExecutablePath(), platform::AnsiCodePage());
#else
  m_pszProfileName = orlenta::LinuxSettingsPath(std::getenv("XDG_CONFIG_HOME"),
                                                orlenta::LinuxHomeFolder(std::getenv("HOME")));
#endif
}

bool CPageBuilderApp::InitInstance() {
  CPageBuilderDlg dialog(orlenta::DefaultOutputFolder(GetBackend()));
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  return false;
}
