#include "app/page_builder_app.h"

#include "app/default_output_folder.h"
#include "app/startup_paths.h"
#include "window/page_builder_dlg.h"

// The one application object; its settings path is fixed before anything runs.
CPageBuilderApp theApp;

CPageBuilderApp::CPageBuilderApp() { m_pszProfileName = orlenta::SettingsPath(); }

bool CPageBuilderApp::InitInstance() {
  CPageBuilderDlg dialog(orlenta::DefaultOutputFolder(GetBackend()));
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  return false;
}
