/*
 * Draws the two link labels and opens their targets. OnDrawItem measures a label's text and stores
 * its hot rectangle, against which movements, clicks and the cursor are then tested. OnMouseMove
 * invalidates a label whose look must change, and the redraw works out from the pointer's position
 * which look that is.
 */
#include <string>

#include "build_config.h"
#include "framework/common_dialogs.h"
#include "os/percent_escape.h"
#include "res/pictures.h"
#include "res/resource_ids.h"
#include "window/page_builder_dlg.h"

namespace ids = orlenta::res;

namespace {

// COLORREF is laid out as 0x00BBGGRR, so blue is the high byte here and the 0x88 below is red.
constexpr COLORREF kNormalText = 0xFF0000;  // blue
constexpr COLORREF kHoverText = 0xFFFF88;   // light cyan
constexpr COLORREF kField = 0xC0C0C0;       // light grey
// The index at which OnInitDialog inserts the detail tab.
constexpr int kDetailPage = 1;
// Between the focus indicator and the text's field, past the hover look's
// one-pixel move.
constexpr int kFocusGap = 2;

std::string MailLabelText() { return std::string("mailto:") + orlenta::build::kMailAddress; }

}  // namespace

std::string CPageBuilderDlg::LinkLabelText(int id) {
  return id == ids::IDC_HOME_PAGE_LABEL ? std::string(orlenta::build::kHomePageUrl)
                                        : MailLabelText();
}

std::string CPageBuilderDlg::LinkLabelTarget(int id) {
  if (id == ids::IDC_HOME_PAGE_LABEL) return orlenta::build::kHomePageUrl;
  // Escaped so that a space or "&" in the subject cannot end the field early or start another.
  return MailLabelText() + "?subject=" +
         platform::PercentEscaped(orlenta::build::kMailSubject, platform::IsUnreservedInUri);
}

// Null for any other control, by which OnDrawItem and PreTranslateMessage tell the link labels
// from the rest.
orlenta::LinkLabel* CPageBuilderDlg::LinkLabelFor(int id) {
  if (id == ids::IDC_HOME_PAGE_LABEL) return &m_homePageLabel;
  if (id == ids::IDC_MAIL_LABEL) return &m_mailLabel;
  return nullptr;
}

void CPageBuilderDlg::OnDrawItem(int id, DRAWITEMSTRUCT* item) {
  orlenta::LinkLabel* label = LinkLabelFor(id);
  if (label == nullptr) {
    Default();
    return;
  }
  CDC& dc = *item->pDC;
  const std::string text = LinkLabelText(id);
  // Both looks are measured in the hover font, so the box keeps its size when the look changes.
  if (m_hoverFont.IsCreated()) dc.SelectObject(m_hoverFont);
  const CSize size = dc.GetTextExtent(text);

  const CRect& box = item->rcItem;
  const int x = (box.right - size.cx - box.left) / 2;
  const int y = (box.bottom - size.cy - box.top) / 2;
  label->text = CRect{x, y, x + size.cx, y + size.cy};
  label->label = GetDlgItem(id).GetRectInParent();
  const int left = label->label.left;
  const int top = label->label.top;
  // A label 100 wide at left 30 with text 60 wide gives x = 20 and a hot rectangle from 50 up to,
  // but not including, 110. Until the first draw it is all zeros, which contains no point.
  label->hot = CRect{left + x, top + y, left + x + size.cx, top + y + size.cy};

  const bool hover = label->hot.PtInRect(CursorPosInClient());
  const CFont& font = hover ? m_hoverFont : m_normalFont;
  if (font.IsCreated()) dc.SelectObject(font);
  // The hover look moves one pixel up and left; the hot rectangle stays.
  const int origin_x = hover ? x - 1 : x;
  const int origin_y = hover ? y - 1 : y;
  dc.FillRect(CRect{origin_x, origin_y, origin_x + size.cx, origin_y + size.cy}, CBrush{kField});
  dc.SetTextColor(hover ? kHoverText : kNormalText);
  dc.TextOut(origin_x, origin_y, text);
  // Around both looks of the text, so that a keyboard user sees which link
  // Enter opens.
  if (item->itemState & ODS_FOCUS) {
    dc.DrawFocusRect(
        CRect{x - kFocusGap, y - kFocusGap, x + size.cx + kFocusGap, y + size.cy + kFocusGap});
  }
}

void CPageBuilderDlg::OnMouseMove(UINT /*flags*/, CPoint point) {
  switch (orlenta::RepaintOnPointerMove(point, m_homePageLabel, m_mailLabel)) {
    case orlenta::LabelRepaint::kHomePage:
      GetDlgItem(ids::IDC_HOME_PAGE_LABEL).Invalidate();
      break;
    case orlenta::LabelRepaint::kMail:
      GetDlgItem(ids::IDC_MAIL_LABEL).Invalidate();
      break;
    case orlenta::LabelRepaint::kNone:
      break;
  }
  Default();
}

void CPageBuilderDlg::OpenLinkLabel(int id) { ShellOpen(LinkLabelTarget(id)); }

void CPageBuilderDlg::OnHomePageLabel() { OpenLinkLabel(ids::IDC_HOME_PAGE_LABEL); }

void CPageBuilderDlg::OnMailLabel() { OpenLinkLabel(ids::IDC_MAIL_LABEL); }

void CPageBuilderDlg::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {
  const CPoint pointer = CursorPosInClient();
  if (m_homePageLabel.hot.PtInRect(pointer)) {
    OpenLinkLabel(ids::IDC_HOME_PAGE_LABEL);
  } else if (m_mailLabel.hot.PtInRect(pointer)) {
    OpenLinkLabel(ids::IDC_MAIL_LABEL);
  } else {
    Default();
  }
}

bool CPageBuilderDlg::OnSetCursor(CWnd* /*window*/, UINT /*hit_test*/, UINT /*message*/) {
  const int page = CTabCtrl(GetDlgItem(ids::IDC_TAB)).GetCurSel();
  const CPoint pointer = CursorPosInClient();
  // The hot rectangles keep their values while the labels are hidden, so the page is tested as
  // well.
  if (page == kDetailPage &&
      (m_homePageLabel.hot.PtInRect(pointer) || m_mailLabel.hot.PtInRect(pointer))) {
    SetCursor(&orlenta::res::kCursor138);
    // True reports the cursor as set, so that default handling does not replace it.
    return true;
  }
  return Default() != 0;
}
