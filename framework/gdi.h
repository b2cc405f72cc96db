#pragma once

#include <string>
#include <string_view>

#include "types/color.h"
#include "types/window_types.h"

namespace platform {

// A font description, as the program asks for one: the fields of the system's
// LOGFONT, with a face name of any length. Dialogs know it as LOGFONT.
struct FontDescription {
  int lfHeight = 0;
  int lfWidth = 0;
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = 0;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  int lfCharSet = 0;
  int lfOutPrecision = 0;
  int lfClipPrecision = 0;
  int lfQuality = 0;
  int lfPitchAndFamily = 0;
  std::string lfFaceName;
};

}  // namespace platform

// A font object: empty until created. The toolkit realises the description
// when the font is drawn with, substituting a face that is missing.
class CFont {
 public:
  bool CreateFontIndirect(const platform::FontDescription& description) {
    description_ = description;
    created_ = true;
    return true;
  }
  bool IsCreated() const { return created_; }
  const platform::FontDescription& Description() const { return description_; }

 private:
  platform::FontDescription description_;
  bool created_ = false;
};

// A solid brush.
struct CBrush {
  COLORREF color = 0;
};

// A device context handed to a drawing handler; the toolkit backend draws.
class CDC {
 public:
  virtual ~CDC() = default;
  // Later text is measured and drawn in this font.
  virtual void SelectObject(const CFont& font) = 0;
  virtual CSize GetTextExtent(std::string_view text) const = 0;
  virtual void SetTextColor(COLORREF color) = 0;
  // Covers exactly the rectangle's width by height pixels.
  virtual void FillRect(const CRect& rect, const CBrush& brush) = 0;
  // The text's top-left corner at (x, y).
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // The system's keyboard-focus indicator along the rectangle's edges.
  virtual void DrawFocusRect(const CRect& rect) = 0;
};

namespace platform {

// What a WM_DRAWITEM carries for an owner-drawn control: the fields of the
// system's DRAWITEMSTRUCT the program draws with, the device context as ours.
// Dialogs know it as DRAWITEMSTRUCT.
struct DrawItem {
  int CtlID = 0;
  // ODS_FOCUS while the control has the keyboard focus and the system shows
  // focus.
  UINT itemState = 0;
  CRect rcItem;  // the control's own coordinates
  CDC* pDC = nullptr;
};

}  // namespace platform
