/*
 * Lets the user browse for the output folder and shows the result.
 */
#include "framework/common_dialogs.h"
#include "os/ui_text.h"
#include "window/output_folder_rule.h"
#include "window/page_builder_dlg.h"

namespace {
constexpr char kBrowseTitle[] = "「desk.htm」の保管場所を指定してください。";
}

void CPageBuilderDlg::OnChooseFolder() {
  // Takes in what was typed first; otherwise UpdateData(false) below would overwrite it with the
  // record's older values.
  UpdateData(true);
  const std::string kept = m_record.save_folder;
  m_record.save_folder = orlenta::ChosenOutputFolder(
      BrowseForFolder(platform::UiText(kBrowseTitle)), kept, m_outputFolder.chosen);
  UpdateData(false);
}

std::string CPageBuilderDlg::BrowseForFolder(std::string_view title) {
  return BrowseForFolderPath(title);
}
