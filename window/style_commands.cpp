#include "framework/common_dialogs.h"
#include "os/program_text.h"
#include "page/color_code.h"
#include "res/accessible_names.h"
#include "res/resource_ids.h"
#include "settings/settings_store.h"
#include "window/page_builder_dlg.h"

namespace ids = orlenta::res;

namespace {

// The picker's only size: what it offers is dropped anyway, only the face is kept.
constexpr int kPickerFontSize = 8;

}  // namespace

void CPageBuilderDlg::OnHoverColor() { PickColor(1); }
void CPageBuilderDlg::OnBackColor() { PickColor(2); }
void CPageBuilderDlg::OnLinkColor() { PickColor(3); }
void CPageBuilderDlg::OnVisitedColor() { PickColor(4); }
void CPageBuilderDlg::OnActiveColor() { PickColor(5); }

std::string* CPageBuilderDlg::ColorField(int kind) {
  switch (kind) {
    case 1:
      return &m_record.hover_color;
    case 2:
      return &m_record.back_color;
    case 3:
      return &m_record.link_color;
    case 4:
      return &m_record.visited_color;
    case 5:
      return &m_record.active_color;
    default:
      return nullptr;
  }
}

void CPageBuilderDlg::PickColor(int kind) {
  CColorDialog picker(0, 0, nullptr);
  if (picker.DoModal() != IDOK) return;
  if (std::string* field = ColorField(kind)) *field = orlenta::ColorToCode(picker.GetColor());
  UpdateData(false);
}

void CPageBuilderDlg::ShowFontFace(const std::string& face) {
  CWnd button = GetDlgItem(ids::IDC_FONT_BUTTON);
  button.SetWindowText(face);
  button.SetAccessibleName(orlenta::res::FontButtonName(platform::Utf8OfProgramText(face)));
}

void CPageBuilderDlg::OnFontButton() {
  LOGFONT font;
  font.lfHeight = 10;
  font.lfFaceName = orlenta::ReadFontFace(Profile());

  CFontDialog picker(&font, CF_SCREENFONTS | CF_LIMITSIZE, nullptr, nullptr);
  picker.m_cf.nSizeMin = kPickerFontSize;
  picker.m_cf.nSizeMax = kPickerFontSize;
  if (picker.DoModal() != IDOK) return;

  ShowFontFace(font.lfFaceName);
  orlenta::WriteFontFace(Profile(), font.lfFaceName);
}

void CPageBuilderDlg::OnVScroll(UINT /*code*/, UINT position, CWnd* scroll) {
  // A stepped size is the record's at once, so that a repaint, which sets the
  // spinner from the record, or a push keeps it.
  if (scroll != nullptr && scroll->GetDlgCtrlID() == ids::IDC_SIZE_SPIN) {
    m_record.font_size = static_cast<std::int16_t>(position);
  }
}
