/*
 * Shows boxes through the application's backend, owned by the main window while it runs.
 */
#include "framework/message_box.h"

#include <string>

#include "framework/backend.h"
#include "framework/win_app.h"
#include "os/program_text.h"

int AfxMessageBox(std::string_view text, UINT flags) {
  if ((flags & MB_ICONMASK) == 0) flags |= MB_ICONEXCLAMATION;
  // The application object must exist and have a backend: GetBackend aborts without one.
  const CWinApp& app = *AfxGetApp();
  return app.GetBackend().MessageBox(app.ModalOwner(), text,
                                     platform::Utf8OfProgramText(app.m_pszAppName), flags);
}

void ReportFileException(const CFileException& error) {
  AfxMessageBox(error.GetErrorMessage(), MB_OK | MB_ICONSTOP);
}
