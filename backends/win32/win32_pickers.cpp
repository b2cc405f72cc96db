// The colour and font pickers and the folder browser: the system's common
// dialogs and the shell's browser.
#include <commdlg.h>
#include <shlobj.h>

#include "backends/win32/system_functions.h"
#include "backends/win32/win32_backend.h"
#include "backends/win32/win32_fonts.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {

std::optional<COLORREF> Win32Backend::ChooseColor(DialogHost* owner, COLORREF initial,
                                                  std::array<COLORREF, 16>& custom_colors) {
  CHOOSECOLORA picker{};
  picker.lStructSize = sizeof picker;
  picker.hwndOwner = WindowOf(owner);
  picker.rgbResult = initial;
  // The picker edits the process's custom colours in place.
  picker.lpCustColors = custom_colors.data();
  // An initial colour of 0 is none.
  picker.Flags = initial != 0 ? CC_RGBINIT : 0;
  static auto* const choose_color =
      SystemFunction<decltype(::ChooseColorA)>("comdlg32.dll", "ChooseColorA");
  if (!choose_color(&picker)) return std::nullopt;
  return picker.rgbResult;
}

bool Win32Backend::ChooseFont(DialogHost* owner, FontDescription& font, int size_min,
                              int size_max) {
  LOGFONTA description = LogFontOf(font);
  CHOOSEFONTA picker{};
  picker.lStructSize = sizeof picker;
  picker.hwndOwner = WindowOf(owner);
  picker.lpLogFont = &description;
  picker.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  if (size_min > 0 || size_max > 0) {
    picker.Flags |= CF_LIMITSIZE;
    picker.nSizeMin = size_min;
    picker.nSizeMax = size_max;
  }
  static auto* const choose_font =
      SystemFunction<decltype(::ChooseFontA)>("comdlg32.dll", "ChooseFontA");
  if (!choose_font(&picker)) return false;
  CopyChosenFont(description, font);
  return true;
}

std::string Win32Backend::BrowseForFolder(DialogHost* owner, std::string_view title) {
  const std::wstring title_text = WideOfUtf8(title);
  // No root and no preselection: the browser opens at the desktop. It is
  // owned by the main window, which it disables while it runs: an ownerless
  // browser would leave the window live beneath it, where a close would end
  // the run while this command still waits for the answer.
  BROWSEINFOW request{};
  request.hwndOwner = WindowOf(owner);
  request.lpszTitle = title_text.c_str();
  request.ulFlags = BIF_RETURNONLYFSDIRS;
  static auto* const browse =
      SystemFunction<decltype(::SHBrowseForFolderW)>("shell32.dll", "SHBrowseForFolderW");
  static auto* const path_of =
      SystemFunction<decltype(::SHGetPathFromIDListW)>("shell32.dll", "SHGetPathFromIDListW");
  PIDLIST_ABSOLUTE chosen = browse(&request);
  if (chosen == nullptr) return {};
  wchar_t path[MAX_PATH] = {};
  const bool has_path = path_of(chosen, path);
  ::CoTaskMemFree(chosen);
  // In the code page, as the system's own narrow call gives it.
  return has_path ? AnsiOfWide(path, TextForm::kPlain) : std::string();
}

}  // namespace platform::win32
