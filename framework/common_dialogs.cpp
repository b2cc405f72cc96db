/*
 * Turns the program's picker calls into calls on the backend held by the application object,
 * passing its modal owner each time. The answers come back as IDOK or IDCANCEL with the result
 * kept aside, or as a path passed on unchanged. An application object with a backend must exist
 * before a picker runs.
 */
#include "framework/common_dialogs.h"

#include "framework/backend.h"
#include "framework/win_app.h"

CColorDialog::CColorDialog(COLORREF initial, UINT /*flags*/, CDialog* /*parent*/)
    : initial_(initial) {}

std::array<COLORREF, 16>& CColorDialog::CustomColors() {
  static std::array<COLORREF, 16> colors = [] {
    std::array<COLORREF, 16> white;
    white.fill(RGB(255, 255, 255));
    return white;
  }();
  return colors;
}

int CColorDialog::DoModal() {
  const CWinApp& app = *AfxGetApp();
  const std::optional<COLORREF> picked =
      app.GetBackend().ChooseColor(app.ModalOwner(), initial_, CustomColors());
  // A cancel leaves result_ as it was: 0 until a first OK.
  if (!picked) return IDCANCEL;
  // Keeps the low three bytes: 0xFF102030 becomes 0x00102030.
  result_ = *picked & 0x00FFFFFF;
  return IDOK;
}

CFontDialog::CFontDialog(platform::FontDescription* initial, UINT flags, void* /*printer_dc*/,
                         CDialog* /*parent*/) {
  m_cf.lpLogFont = initial;
  m_cf.Flags = flags;
}

int CFontDialog::DoModal() {
  if (m_cf.lpLogFont == nullptr) return IDCANCEL;
  const bool limit = (m_cf.Flags & CF_LIMITSIZE) != 0;
  const CWinApp& app = *AfxGetApp();
  // Without CF_LIMITSIZE both limits go as 0, whatever nSizeMin and nSizeMax hold.
  return app.GetBackend().ChooseFont(app.ModalOwner(), *m_cf.lpLogFont, limit ? m_cf.nSizeMin : 0,
                                     limit ? m_cf.nSizeMax : 0)
             ? IDOK
             : IDCANCEL;
}

std::string BrowseForFolderPath(std::string_view title) {
  const CWinApp& app = *AfxGetApp();
  return app.GetBackend().BrowseForFolder(app.ModalOwner(), title);
}

std::string ChooseSaveFilePath(const platform::SaveFileRequest& request) {
  const CWinApp& app = *AfxGetApp();
  return app.GetBackend().ChooseSaveFile(app.ModalOwner(), request);
}

void ShellOpen(std::string_view target) { AfxGetApp()->GetBackend().ShellOpen(target); }
