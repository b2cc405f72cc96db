/*
 * Registers the application object that AfxGetApp() hands out, derives its name and help path from
 * the executable, and passes profile access and the help command on to other objects. StartUp()
 * has to run before OnHelp(), which opens the path it stored.
 */
#include "platform/win_app.h"

#include <filesystem>

#include "app/startup_paths.h"
#include "platform/multibyte.h"
#include "platform/ui_services.h"

namespace {
CWinApp* the_app = nullptr;
}

CWinApp::CWinApp() { the_app = this; }

CWinApp::~CWinApp() {
  // Only the registered object clears the pointer, so destroying an older one leaves a newer one
  // registered.
  if (the_app == this) the_app = nullptr;
}

CWinApp* AfxGetApp() { return the_app; }

bool CWinApp::InitInstance() { return false; }

void CWinApp::StartUp(std::string_view executable_path) {
  m_pszAppName = orlenta::DisplayNameFromExecutable(executable_path, platform::AnsiCodePage());
  // The help file is named like the executable; on Linux it is an HTML page.
  const std::filesystem::path folder = std::filesystem::path(executable_path).parent_path();
  // A display name of Foo in /opt/bin gives /opt/bin/Foo.html.
  m_pszHelpFilePath = (folder / (m_pszAppName + ".html")).string();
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
  // The answer is negated: what tests false in the profile is returned as true.
  return !Profile().WriteProfileString(section, key, value);
}

bool CWinApp::WriteProfileInt(std::string_view section, std::string_view key, int value) {
  return !Profile().WriteProfileInt(section, key, value);
}

void CWinApp::OnHelp() { platform::Ui().OpenHelp(m_pszHelpFilePath); }
