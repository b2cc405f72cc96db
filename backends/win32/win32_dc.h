#pragma once

#include <windows.h>

#include <vector>

#include "backends/win32/dpi_scale.h"
#include "framework/gdi.h"

namespace platform::win32 {

// A device context the system lent for one drawing. The fonts selected into
// it are made for the drawing and go with it; the context gets its own font
// back first.
class Win32DC : public CDC {
 public:
  Win32DC(HDC dc, const DpiScale& scale);
  ~Win32DC() override;
  Win32DC(const Win32DC&) = delete;
  Win32DC& operator=(const Win32DC&) = delete;

  void SelectObject(const CFont& font) override;
  CSize GetTextExtent(std::string_view text) const override;
  void SetTextColor(COLORREF color) override;
  void FillRect(const CRect& rect, const CBrush& brush) override;
  void TextOut(int x, int y, std::string_view text) override;
  void DrawFocusRect(const CRect& rect) override;

 private:
  HDC dc_;
  const DpiScale& scale_;
  HGDIOBJ own_font_ = nullptr;
  std::vector<HFONT> fonts_;
};

}  // namespace platform::win32
