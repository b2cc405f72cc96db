/*
 * Decides from the pointer's position and the two rest flags which label to repaint.
 */
#include "window/link_label_state.h"

namespace orlenta {

LabelRepaint RepaintOnPointerMove(CPoint point, LinkLabel& home_page, LinkLabel& mail) {
  if (home_page.hot.PtInRect(point)) {
    if (!home_page.at_rest) return LabelRepaint::kNone;
    home_page.at_rest = false;
    return LabelRepaint::kHomePage;
  }
  if (mail.hot.PtInRect(point)) {
    if (!mail.at_rest) return LabelRepaint::kNone;
    mail.at_rest = false;
    return LabelRepaint::kMail;
  }
  // With both flags clear, the home page label goes back to rest first and the mail label with the
  // next movement outside.
  if (!home_page.at_rest) {
    home_page.at_rest = true;
    return LabelRepaint::kHomePage;
  }
  if (!mail.at_rest) {
    mail.at_rest = true;
    return LabelRepaint::kMail;
  }
  return LabelRepaint::kNone;
}

}  // namespace orlenta
