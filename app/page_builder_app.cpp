/*
 * Ties the application object to the command line and the main dialog. The constructor fixes the
 * settings path and seed, ProcessCommandLine answers with an exit status or with no value when a
 * window is wanted, and InitInstance runs that window.
 */
#include "app/page_builder_app.h"

#include <iostream>

#include "app/command_line.h"
#include "app/platform_rules.h"
#include "window/page_builder_dlg.h"

// The one application object; its settings path is fixed before anything runs.
CPageBuilderApp theApp;

CPageBuilderApp::CPageBuilderApp() {
  orlenta::SettingsLocation settings = orlenta::FindSettingsLocation();
  m_pszProfileName = std::move(settings.path);
  m_pszProfileSeed = std::move(settings.seed);
}

std::optional<int> CPageBuilderApp::ProcessCommandLine(
    std::span<const std::string_view> arguments) {
  switch (orlenta::ParseCommandLine(arguments)) {
    case orlenta::CommandLineRequest::kWindow:
      return std::nullopt;
    case orlenta::CommandLineRequest::kGenerate:
      // The same defaults as the window's, so that the page is the same.
      return orlenta::GenerateFromSettings(
          Profile(), orlenta::FindOutputFolderRules(GetBackend()).default_folder, m_pszAppName,
          std::cout, std::cerr);
    // Reading arguments[1] is in range because the parser gives this request only for exactly two
    // arguments.
    case orlenta::CommandLineRequest::kExportBookmarks:
      return orlenta::ExportBookmarksFromSettings(
          Profile(), orlenta::FindOutputFolderRules(GetBackend()).default_folder,
          std::string(arguments[1]), m_pszAppName, std::cout, std::cerr);
    case orlenta::CommandLineRequest::kVersion:
      return orlenta::PrintVersion(std::cout);
    case orlenta::CommandLineRequest::kHelp:
      return orlenta::PrintUsage(m_pszAppName, std::cout);
    // Leaves the switch for the refusal below, which also gives the function a result after the
    // last case.
    case orlenta::CommandLineRequest::kUnknown:
      break;
  }
  return orlenta::RejectArguments(arguments, m_pszAppName, std::cerr);
}

bool CPageBuilderApp::InitInstance() {
  CPageBuilderDlg dialog(orlenta::FindOutputFolderRules(GetBackend()));
  // The dialog lives on this stack frame, so the pointer is cleared again before the frame ends.
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  return false;
}
