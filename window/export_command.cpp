#include "framework/common_dialogs.h"
#include "framework/message_box.h"
#include "links/bookmarks_export.h"
#include "os/ui_text.h"
#include "window/page_builder_dlg.h"

namespace {
constexpr char kExportTitle[] = "ブックマークの書き出し";
constexpr char kCompleted[] = "書き出しました！！";
}  // namespace

// The links as the edits hold them now, as the generate command takes them;
// an exchange refused before the links are read exports nothing. A file
// error thrown here is reported by the dialog's message handling with the
// stop box; the window stays open.
void CPageBuilderDlg::OnExportBookmarks() {
  if (!UpdateData(true)) return;
  const std::string path = ChooseSaveFilePath({
      .title = platform::UiText(kExportTitle),
      .proposed_name = "bookmarks.html",
      .type_name = "HTML",
      .patterns = "*.html *.htm",
      .extension = "html",
  });
  if (path.empty()) return;
  orlenta::ExportBookmarks(m_record, m_slotIcons.icons(), path);
  AfxMessageBox(platform::UiText(kCompleted), MB_OK);
}
