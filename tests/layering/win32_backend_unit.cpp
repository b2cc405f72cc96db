// A unit as the Win32 backend writes them: the system's headers first, then
// ours, the system's structures beside the framework's. Compiled, never run.
#include <windows.h>

// After <windows.h>, which it builds on.
#include <commctrl.h>

#include <algorithm>

#include "framework/backend.h"
#include "framework/common_dialogs.h"
#include "framework/dialog.h"
#include "framework/gdi.h"
#include "framework/message_box.h"
#include "window/page_builder_dlg.h"

namespace {

// A control's command, from the system's message to the framework's.
platform::Message Decoded(const MSG& system) {
  return platform::Message{.message = system.message,
                           .control_id = LOWORD(system.wParam),
                           .code = HIWORD(system.wParam)};
}

LOGFONTA SystemFont(const platform::FontDescription& font) {
  LOGFONTA system{};
  system.lfHeight = font.lfHeight;
  system.lfWeight = font.lfWeight;
  system.lfUnderline = font.lfUnderline;
  system.lfCharSet = static_cast<BYTE>(font.lfCharSet);
  font.lfFaceName.copy(system.lfFaceName,
                       std::min<std::size_t>(font.lfFaceName.size(), LF_FACESIZE - 1));
  return system;
}

// The framework's device context over the system's: members and system
// functions alike are renamed by the system's headers (TextOut to TextOutA).
class Win32DC : public CDC {
 public:
  explicit Win32DC(HDC dc) : dc_(dc) {}

  void SelectObject(const CFont& font) override {
    const LOGFONTA system = SystemFont(font.Description());
    ::SelectObject(dc_, ::CreateFontIndirect(&system));
  }
  CSize GetTextExtent(std::string_view text) const override {
    SIZE size{};
    ::GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
    return CSize{size.cx, size.cy};
  }
  void SetTextColor(COLORREF color) override { ::SetTextColor(dc_, color); }
  void FillRect(const CRect& rect, const CBrush& brush) override {
    const RECT system{rect.left, rect.top, rect.right, rect.bottom};
    const HBRUSH solid = ::CreateSolidBrush(brush.color);
    ::FillRect(dc_, &system, solid);
    ::DeleteObject(solid);
  }
  void TextOut(int x, int y, std::string_view text) override {
    ::TextOut(dc_, x, y, text.data(), static_cast<int>(text.size()));
  }
  void DrawFocusRect(const CRect& rect) override {
    const RECT system{rect.left, rect.top, rect.right, rect.bottom};
    ::DrawFocusRect(dc_, &system);
  }

 private:
  HDC dc_;
};

[[maybe_unused]] LRESULT Deliver(CDialog& dialog, const MSG& system) {
  return dialog.SendMessage(Decoded(system));
}

[[maybe_unused]] void Draw(CDialog& dialog, const DRAWITEMSTRUCT& item) {
  Win32DC framework_dc(item.hDC);
  const RECT& area = item.rcItem;
  platform::DrawItem draw{static_cast<int>(item.CtlID), item.itemState & ODS_FOCUS,
                          CRect{area.left, area.top, area.right, area.bottom}, &framework_dc};
  dialog.SendMessage(
      platform::Message{.message = WM_DRAWITEM, .control_id = draw.CtlID, .draw_item = &draw});
}

// The framework speaks in the system's own values.
static_assert(RGB(1, 2, 3) == 0x030201);
static_assert(MB_YESNO == 4 && IDYES == 6 && WM_DRAWITEM == 0x002B);

}  // namespace
