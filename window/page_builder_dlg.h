#pragma once

#include <span>
#include <string>
#include <system_error>

#include "framework/dialog.h"
#include "framework/gdi.h"
#include "os/profile.h"
#include "page/page_inputs.h"
#include "window/link_label_state.h"
#include "window/output_folder_rule.h"
#include "window/slot_icons.h"

// The main window: the link page and the detail page under one tab control,
// holding the settings record from creation to destruction.
class CPageBuilderDlg : public CDialog {
 public:
  // The output folder until the user chooses one comes from the application,
  // which knows the platform's rule.
  explicit CPageBuilderDlg(orlenta::OutputFolderRules output_folder, CDialog* parent = nullptr);
  ~CPageBuilderDlg() override;

 protected:
  const platform::MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  bool PreTranslateMessage(const MSG& message) override;
  bool OnInitDialog() override;
  // Links and files dropped on the link page: on a slot's edits, or beside
  // them.
  bool AcceptsDrop(int id, const platform::DropData& data) override;
  void OnDropData(int id, const platform::DropData& data) override;

  int OnCreate(LPCREATESTRUCT create);
  void OnPaint();
  // A close the user asked for: saves, and asks whether to close anyway when
  // that failed.
  void OnClose();
  // A close by the end of the session or a termination signal: saves what it
  // can and closes without asking.
  void OnEndSession();
  void OnGenerate();
  void OnExportBookmarks();
  void OnSelchangeTab(NMHDR* header, LRESULT* result);
  void OnHoverColor();
  void OnBackColor();
  void OnLinkColor();
  void OnVisitedColor();
  void OnActiveColor();
  void OnFontButton();
  // A link label pressed by keyboard or by a screen reader.
  void OnHomePageLabel();
  void OnMailLabel();
  void OnVScroll(UINT code, UINT position, CWnd* scroll);
  void OnChooseFolder();
  void OnDrawItem(int id, DRAWITEMSTRUCT* item);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  bool OnSetCursor(CWnd* window, UINT hit_test, UINT message);

 private:
  void PickColor(int kind);
  std::string* ColorField(int kind);
  std::string BrowseForFolder(std::string_view title);
  std::string LinkLabelText(int id);
  std::string LinkLabelTarget(int id);
  orlenta::LinkLabel* LinkLabelFor(int id);
  void OpenLinkLabel(int id);
  // The face on the font button, which a screen reader says with what the
  // button is for.
  void ShowFontFace(const std::string& face);
  void LoadSettings();
  std::error_code SaveLinkGroup();
  std::error_code SaveStyleGroup();
  // Both groups, then the check boxes and the icons, as one update of the
  // file.
  std::error_code SaveSettings();
  void CreateLinkLabelFonts();
  void LayOutControls();
  void ShowControls(std::span<const int> controls, int show_command);
  bool IsChecked(int id);
  void SetChecked(int id, bool checked);
  // The page's options as the check boxes hold them, with the icons: what a
  // close saves beside the record.
  orlenta::PageOptions CheckedPageOptions();
  platform::ProfileFile Profile() const;

  const orlenta::OutputFolderRules m_outputFolder;
  orlenta::SettingsRecord m_record;
  // The flags as the settings file held them at creation, for the check
  // boxes once they exist.
  orlenta::PageState m_storedState;
  // Which keys beyond the design's the file had, which a close keeps.
  orlenta::AddedKeys m_addedKeys;
  orlenta::SlotIcons m_slotIcons;
  CFont m_hoverFont;
  CFont m_normalFont;
  // The program has one window, so the labels' geometry lives as long as the
  // process's does.
  orlenta::LinkLabel m_homePageLabel;
  orlenta::LinkLabel m_mailLabel;
};
