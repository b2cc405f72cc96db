/*
 * Keeps a pointer to the application object, which serves settings, help and the backend.
 * Construction registers the object, StartUp derives its names, and SetBackend must come before
 * anything that calls GetBackend. The profile calls build a ProfileFile anew each time, so a
 * changed profile name takes effect at the next call.
 */
#include "framework/win_app.h"

#include <cstdio>
#include <cstdlib>

#include "framework/backend.h"
#include "framework/dialog.h"
#include "framework/display_name.h"
#include "framework/help_file.h"
#include "os/multibyte.h"

namespace {
CWinApp* the_app = nullptr;
}

CWinApp::CWinApp() { the_app = this; }

CWinApp::~CWinApp() {
  // A later object may have registered itself meanwhile; its pointer must survive this one's end.
  if (the_app == this) the_app = nullptr;
}

// Null before the object is constructed and after it is destroyed.
CWinApp* AfxGetApp() { return the_app; }

std::optional<int> CWinApp::ProcessCommandLine(std::span<const std::string_view> /*arguments*/) {
  return std::nullopt;
}

bool CWinApp::InitInstance() { return false; }

void CWinApp::StartUp(std::string_view executable_path) {
  m_pszAppName = platform::DisplayNameFromExecutable(executable_path, platform::AnsiCodePage());
  // Needs m_pszAppName, so the display name is derived first.
  m_pszHelpFilePath = platform::HelpFileFor(executable_path, m_pszAppName);
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view key,
                                      std::string_view default_value) const {
  return Profile().GetProfileString(section, key, default_value);
}

int CWinApp::GetProfileInt(std::string_view section, std::string_view key,
                           int default_value) const {
  return Profile().GetProfileInt(section, key, default_value);
}

bool CWinApp::WriteProfileString(std::string_view section, std::string_view key,
                                 std::string_view value) {
  return !Profile().WriteProfileString(section, key, value);
}

bool CWinApp::WriteProfileInt(std::string_view section, std::string_view key, int value) {
  return !Profile().WriteProfileInt(section, key, value);
}

void CWinApp::OnHelp() { GetBackend().OpenHelp(m_pszHelpFilePath); }

platform::Backend& CWinApp::GetBackend() const {
  // Ends the process rather than form a reference from a null pointer.
  if (backend_ == nullptr) {
    std::fputs("orlenta: no window system was given to the application\n", stderr);
    std::abort();
  }
  return *backend_;
}

platform::DialogHost* CWinApp::ModalOwner() const {
  if (m_pMainWnd == nullptr || !m_pMainWnd->IsRunning()) return nullptr;
  return &m_pMainWnd->Host();
}
