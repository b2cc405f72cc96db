#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/gdi.h"

#include "platform/window_types.h"

namespace platform {

class DialogHost;

// The system's modal boxes and shell services. The toolkit backend provides
// the real ones; tests install a scripted stand-in. Each box, picker and
// browser is modal to its owner and centred on it; without an owner it is
// centred on the screen.
class UiServices {
 public:
  virtual ~UiServices() = default;
  // The answer: IDOK, IDYES, IDNO or IDCANCEL.
  virtual int MessageBox(DialogHost* owner, std::string_view text, std::string_view caption,
                         UINT flags) = 0;
  virtual void OpenHelp(const std::string& help_file) = 0;
  // The picked colour, or nothing when cancelled. The picker shows the custom
  // colours and leaves in them what the user defined.
  virtual std::optional<COLORREF> ChooseColor(DialogHost* owner, COLORREF initial,
                                              std::array<COLORREF, 16>& custom_colors) = 0;
  // Starts on the description's face; on OK fills the description in.
  virtual bool ChooseFont(DialogHost* owner, FontDescription& font, int size_min, int size_max) = 0;
  // A folder's path, or empty when cancelled.
  virtual std::string BrowseForFolder(DialogHost* owner, std::string_view title) = 0;
  virtual void ShellOpen(std::string_view target) = 0;
};

// The owner of every box and picker: the application's main window while it
// runs, none before or after. The toolkit's active window will not do: it is
// empty between one box closing and the next opening.
DialogHost* ModalOwner();

UiServices& Ui();
// Returns the services that were installed before.
UiServices* InstallUiServices(UiServices* services);

}  // namespace platform
