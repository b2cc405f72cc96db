#include "platform/message_box.h"

#include <string>

#include "platform/backend.h"
#include "platform/os/program_text.h"
#include "platform/win_app.h"

int AfxMessageBox(std::string_view text, UINT flags) {
  if ((flags & MB_ICONMASK) == 0) flags |= MB_ICONEXCLAMATION;
  const CWinApp& app = *AfxGetApp();
  return app.GetBackend().MessageBox(app.ModalOwner(), text,
                                     platform::Utf8OfProgramText(app.m_pszAppName), flags);
}

void ReportFileException(const CFileException& error) {
  AfxMessageBox(error.GetErrorMessage(), MB_OK | MB_ICONSTOP);
}
