#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/backend.h"
#include "framework/gdi.h"
#include "types/color.h"
#include "types/window_types.h"

class CDialog;

// The pickers and the browser are owned by the main window, as the boxes are,
// whatever parent is named: the program names none.

// The system colour picker. Every picker of the process shows and edits one
// set of 16 custom colours, white at start and never saved.
class CColorDialog {
 public:
  // An initial colour of 0 means none: the picker does not start from it.
  explicit CColorDialog(COLORREF initial = 0, UINT flags = 0, CDialog* parent = nullptr);

  int DoModal();
  COLORREF GetColor() const { return result_; }

  static std::array<COLORREF, 16>& CustomColors();

 private:
  COLORREF initial_;
  COLORREF result_ = 0;
};

// The system font picker over a font description, which it starts from and,
// on OK, fills in.
class CFontDialog {
 public:
  struct ChooseFont {
    platform::FontDescription* lpLogFont = nullptr;
    UINT Flags = 0;
    int nSizeMin = 0;
    int nSizeMax = 0;
  };

  CFontDialog(platform::FontDescription* initial, UINT flags, void* printer_dc = nullptr,
              CDialog* parent = nullptr);

  int DoModal();

  ChooseFont m_cf;
};

// The folder browser: folders only, opening at the top of the user's namespace
// with nothing selected. The chosen folder's path, or empty when cancelled.
std::string BrowseForFolderPath(std::string_view title);

// The system's save dialog; the path of the file to write, or empty when
// cancelled. Writing over a file that exists is the user's confirmed choice.
std::string ChooseSaveFilePath(const platform::SaveFileRequest& request);

// Hands a target to the desktop's "open": a web address to the browser, a
// mailto: address to the mail program.
void ShellOpen(std::string_view target);
