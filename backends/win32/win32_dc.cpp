/*
 * Draws text, fills and focus rectangles on a borrowed context. Selected fonts are created at
 * screen scale and collected until the destructor, which restores the context's first font and
 * then deletes them.
 */
#include "backends/win32/win32_dc.h"

#include "backends/win32/win32_fonts.h"

namespace platform::win32 {

Win32DC::Win32DC(HDC dc, const DpiScale& scale) : dc_(dc), scale_(scale) {}

Win32DC::~Win32DC() {
  // A font must not be deleted while a context still has it selected.
  if (own_font_ != nullptr) ::SelectObject(dc_, own_font_);
  for (HFONT font : fonts_) ::DeleteObject(font);
}

void Win32DC::SelectObject(const CFont& font) {
  if (!font.IsCreated()) return;
  LOGFONTA description = LogFontOf(font.Description());
  description.lfHeight = scale_.ToScreen(description.lfHeight);
  HFONT made = ::CreateFontIndirectA(&description);
  if (made == nullptr) return;
  fonts_.push_back(made);
  HGDIOBJ previous = ::SelectObject(dc_, made);
  // Only the first selection returns the context's own font: after A and then B, the second call
  // returns A, which must not replace it.
  if (own_font_ == nullptr) own_font_ = previous;
}

CSize Win32DC::GetTextExtent(std::string_view text) const {
  SIZE size{};
  ::GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  return CSize{size.cx, size.cy};
}

void Win32DC::SetTextColor(COLORREF color) { ::SetTextColor(dc_, color); }

void Win32DC::FillRect(const CRect& rect, const CBrush& brush) {
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  HBRUSH solid = ::CreateSolidBrush(brush.color);
  ::FillRect(dc_, &area, solid);
  ::DeleteObject(solid);
}

void Win32DC::TextOut(int x, int y, std::string_view text) {
  ::TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

void Win32DC::DrawFocusRect(const CRect& rect) {
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  ::DrawFocusRect(dc_, &area);
}

}  // namespace platform::win32
