#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/dialog_host.h"
#include "framework/gdi.h"
#include "types/dialog_template.h"
#include "types/window_types.h"

namespace platform {

// What a save dialog asks for: its title, the file name it proposes, the one
// type of file it lists, by its name and its patterns ("*.html *.htm"), and
// the extension a name typed without one is given ("html").
struct SaveFileRequest {
  std::string_view title;
  std::string_view proposed_name;
  std::string_view type_name;
  std::string_view patterns;
  std::string_view extension;
};

// The window system the program runs on, as the framework uses it: its dialog
// windows, its modal boxes, pickers and browser, and its shell. The
// executable makes one and gives it to the application object before the
// program runs (CWinApp::SetBackend); the framework reaches it there and
// nowhere else. Another window system is another implementation.
//
// Each box, picker and browser is modal to its owner and centred on it;
// without an owner it is centred on the screen. The texts of boxes and titles
// are the program's own, in UTF-8; paths and font faces are program strings.
class Backend {
 public:
  virtual ~Backend() = default;

  // A window for the template that reports to `events`; it stays hidden
  // until shown.
  virtual std::unique_ptr<DialogHost> CreateDialogHost(const DialogTemplate& dialog_template,
                                                       DialogEvents& events) = 0;

  // The answer: IDOK, IDYES, IDNO or IDCANCEL.
  virtual int MessageBox(DialogHost* owner, std::string_view text, std::string_view caption,
                         UINT flags) = 0;
  // The picked colour, or nothing when cancelled. The picker shows the custom
  // colours and leaves in them what the user defined.
  virtual std::optional<COLORREF> ChooseColor(DialogHost* owner, COLORREF initial,
                                              std::array<COLORREF, 16>& custom_colors) = 0;
  // Starts on the description's face; on OK fills the description in.
  virtual bool ChooseFont(DialogHost* owner, FontDescription& font, int size_min, int size_max) = 0;
  // A folder's path, or empty when cancelled.
  virtual std::string BrowseForFolder(DialogHost* owner, std::string_view title) = 0;
  // The path of the file to write, or empty when cancelled. The dialog asks
  // before it names a file that exists.
  virtual std::string ChooseSaveFile(DialogHost* owner, const SaveFileRequest& request) = 0;

  virtual void OpenHelp(const std::string& help_file) = 0;
  // The desktop's "open": a web address to the browser, a mailto: address to
  // the mail program.
  virtual void ShellOpen(std::string_view target) = 0;
  // The user's desktop folder as the desktop names it; it may not exist.
  virtual std::string DesktopFolder() const = 0;
};

}  // namespace platform
