#pragma once

#include <QPainter>

#include "framework/gdi.h"

namespace platform::qt {

// A device context over a painter: the text colour and font it was given, and
// the drawing calls of the program.
class QtDC : public CDC {
 public:
  // The widget painted on, whose style draws the focus indicator.
  QtDC(QPainter& painter, const QWidget& widget) : painter_(painter), widget_(widget) {}

  void SelectObject(const CFont& font) override;
  CSize GetTextExtent(std::string_view text) const override;
  void SetTextColor(COLORREF color) override;
  void FillRect(const CRect& rect, const CBrush& brush) override;
  void TextOut(int x, int y, std::string_view text) override;
  void DrawFocusRect(const CRect& rect) override;

 private:
  QPainter& painter_;
  const QWidget& widget_;
  QColor text_color_ = Qt::black;
};

// The toolkit's font for a description; a missing face falls back through the
// substitutes.
QFont QFontOf(const FontDescription& description);

QColor QColorOf(COLORREF color);

}  // namespace platform::qt
