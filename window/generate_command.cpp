#include "framework/message_box.h"
#include "os/ui_text.h"
#include "page/generate_desk_page.h"
#include "settings/settings_store.h"
#include "window/page_builder_dlg.h"

namespace {
constexpr char kConfirmation[] = "上記の設定で指定フォルダに\nＨＴＭＬファイルを製作します。";
constexpr char kCompleted[] = "製作しました！！";
}  // namespace

// A file error thrown here is reported by the dialog's message handling with
// the stop box; the window stays open.
void CPageBuilderDlg::OnGenerate() {
  UpdateData(true);
  if (AfxMessageBox(platform::UiText(kConfirmation), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
      IDYES)
    return;

  orlenta::GenerateDeskPage(
      orlenta::GatherPageInputs(m_record, CheckedPageOptions(), orlenta::ReadFontFace(Profile())));
  AfxMessageBox(platform::UiText(kCompleted), MB_OK);
}
