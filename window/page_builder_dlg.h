#pragma once

#include <span>

#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/profile.h"
#include "settings/settings_record.h"

// The main window: the link page and the detail page under one tab control,
// holding the settings record from creation to destruction.
class CPageBuilderDlg : public CDialog {
 public:
  explicit CPageBuilderDlg(CDialog* parent = nullptr);
  ~CPageBuilderDlg() override;

 protected:
  const platform::MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  bool PreTranslateMessage(const MSG& message) override;
  bool OnInitDialog() override;

  int OnCreate(LPCREATESTRUCT create);
  void OnPaint();
  void OnClose();
  void OnGenerate();
  void OnSelchangeTab(NMHDR* header, LRESULT* result);

 private:
  void LoadSettings();
  void SaveLinkGroup();
  void SaveStyleGroup();
  void LayOutControls();
  void ShowControls(std::span<const int> controls, int show_command);
  bool IsStyleSheetChecked();
  platform::ProfileFile Profile() const;

  orlenta::SettingsRecord m_record;
  CFont m_hoverFont;
  CFont m_normalFont;
};
