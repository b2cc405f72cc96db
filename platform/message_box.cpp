/*
 * Shows message boxes captioned with the application's name, or with an empty caption when there
 * is no application object.
 */
#include "platform/message_box.h"

#include <string>

#include "platform/ui_services.h"
#include "platform/win_app.h"

int AfxMessageBox(std::string_view text, UINT flags) {
  // Flags without an icon get the exclamation mark; MB_ICONSTOP from ReportFileException stays.
  if ((flags & MB_ICONMASK) == 0) flags |= MB_ICONEXCLAMATION;
  const CWinApp* app = AfxGetApp();
  const std::string caption = app != nullptr ? app->m_pszAppName : std::string();
  return platform::Ui().MessageBox(platform::ModalOwner(), text, caption, flags);
}

void ReportFileException(const CFileException& error) {
  AfxMessageBox(error.GetErrorMessage(), MB_OK | MB_ICONSTOP);
}
