// The colour and font pickers, the folder browser and the save dialog: the
// system's common dialogs and the shell's browser.
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "backends/win32/system_functions.h"
#include "backends/win32/win32_backend.h"
#include "backends/win32/win32_fonts.h"
#include "os/ui_text.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {
namespace {

constexpr char kUnspellableName[] =
    "このファイル名には、このシステムの文字コードで表せない文字が含まれています。\n"
    "別の名前を指定してください。";

// One pass of the system's save dialog, starting on the name: the chosen
// path, or nothing when cancelled.
std::optional<std::wstring> AskSavePath(HWND owner, const SaveFileRequest& request,
                                        std::wstring_view name) {
  const std::wstring title = WideOfUtf8(request.title);
  // The system's list is "name\0patterns\0\0", its patterns apart by ";".
  std::wstring patterns = WideOfUtf8(request.patterns);
  std::ranges::replace(patterns, L' ', L';');
  std::wstring filter = WideOfUtf8(request.type_name) + L" (" + patterns + L")";
  filter += L'\0' + patterns + L'\0';
  const std::wstring extension = WideOfUtf8(request.extension);
  // Room for the longest path the system takes.
  std::wstring file(name);
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');

  OPENFILENAMEW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = owner;
  chooser.lpstrFilter = filter.c_str();
  chooser.lpstrFile = file.data();
  chooser.nMaxFile = static_cast<DWORD>(file.size());
  chooser.lpstrTitle = title.c_str();
  chooser.lpstrDefExt = extension.c_str();
  // The working folder is the program's business, not the dialog's.
  chooser.Flags =
      OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  static auto* const get_save_file_name =
      SystemFunction<decltype(::GetSaveFileNameW)>("comdlg32.dll", "GetSaveFileNameW");
  if (!get_save_file_name(&chooser)) return std::nullopt;
  return std::wstring(file.c_str());
}

}  // namespace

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

std::string Win32Backend::ChooseSaveFile(DialogHost* owner, const SaveFileRequest& request) {
  // The file functions take the path in the code page, which may lack a
  // character of the chosen name: written with "?" in its place, the file
  // would be another one, or none. The user is told and chooses again.
  std::wstring name = WideOfUtf8(request.proposed_name);
  while (const std::optional<std::wstring> chosen = AskSavePath(WindowOf(owner), request, name)) {
    if (std::optional<std::string> path = ExactAnsiOfWide(*chosen)) return *std::move(path);
    MessageBox(owner, UiText(kUnspellableName), request.title, MB_OK | MB_ICONEXCLAMATION);
    name = *chosen;
  }
  return {};
}

}  // namespace platform::win32
