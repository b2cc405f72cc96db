#include "backends/qt/qt_dc.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include "backends/qt/font_substitutes.h"
#include "backends/qt/qt_text.h"

namespace platform::qt {

QColor QColorOf(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QFont QFontOf(const FontDescription& description) {
  QFont font(InstalledFamilyFor(ToQString(description.lfFaceName)));
  // A positive height is the character cell; negative, the character itself.
  if (description.lfHeight != 0) font.setPixelSize(std::abs(description.lfHeight));
  if (description.lfWeight > 0) font.setWeight(QFont::Weight(description.lfWeight));
  font.setItalic(description.lfItalic);
  font.setUnderline(description.lfUnderline);
  font.setStrikeOut(description.lfStrikeOut);
  return font;
}

void QtDC::SelectObject(const CFont& font) { painter_.setFont(QFontOf(font.Description())); }

CSize QtDC::GetTextExtent(std::string_view text) const {
  const QFontMetrics metrics(painter_.font());
  return CSize{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QtDC::SetTextColor(COLORREF color) { text_color_ = QColorOf(color); }

void QtDC::FillRect(const CRect& rect, const CBrush& brush) {
  painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), QColorOf(brush.color));
}

void QtDC::TextOut(int x, int y, std::string_view text) {
  painter_.setPen(text_color_);
  const QFontMetrics metrics(painter_.font());
  painter_.drawText(QPoint(x, y + metrics.ascent()), ToQString(text));
}

// The style draws it only once the user has moved the focus by keyboard in
// this window, as the system hides focus rectangles until then.
void QtDC::DrawFocusRect(const CRect& rect) {
  QStyleOptionFocusRect option;
  option.initFrom(&widget_);
  option.rect = QRect(rect.left, rect.top, rect.Width(), rect.Height());
  widget_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter_, &widget_);
}

}  // namespace platform::qt
