#pragma once

#include <QPainter>

#include "framework/gdi.h"

namespace platform::qt {

// A device context over a painter: the text colour and font it was given, and
// the drawing calls of the program.
class QtDC : public CDC {
 public:
  explicit QtDC(QPainter& painter) : painter_(painter) {}

  void SelectObject(const CFont& font) override;
  CSize GetTextExtent(std::string_view text) const override;
  void SetTextColor(COLORREF color) override;
  void FillRect(const CRect& rect, const CBrush& brush) override;
  void TextOut(int x, int y, std::string_view text) override;

 private:
  QPainter& painter_;
  QColor text_color_ = Qt::black;
};

// The toolkit's font for a description; a missing face falls back through the
// substitutes.
QFont QFontOf(const FontDescription& description);

QColor QColorOf(COLORREF color);

}  // namespace platform::qt
