/*
 * Forwards calls on a control to the dialog window that holds it, with the control's ID as the
 * key. A handle is just a host pointer and an ID: it keeps no text, check or selection of its own,
 * so a copy or a typed handle made from it addresses the same control.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/dialog_host.h"

// Handles on one control of a dialog, addressed by its template ID. A dialog
// hands out CWnd handles (GetDlgItem); the typed handles are made from them.
class CWnd {
 public:
  CWnd(platform::DialogHost& host, int id) : host_(&host), id_(id) {}

  int GetDlgCtrlID() const { return id_; }
  std::string GetWindowText() const { return host_->GetText(id_); }
  void SetWindowText(std::string_view text) { host_->SetText(id_, text); }
  void ShowWindow(int show_command) { host_->Show(id_, show_command); }
  void MoveWindow(int x, int y, int width, int height, bool repaint = true) {
    // The host takes edges, not a size: x 10 with width 50 gives a right edge of 60.
    host_->Move(id_, CRect{x, y, x + width, y + height}, repaint);
  }
  CRect GetRectInParent() const { return host_->ControlRect(id_); }
  void SetFocus() { host_->SetFocus(id_); }
  void Invalidate() { host_->Invalidate(id_); }
  void SetAccessibleName(std::string_view name) { host_->SetAccessibleName(id_, name); }

 protected:
  // Not owned: a handle must not be used after its dialog's host is gone.
  platform::DialogHost* host_;
  int id_;
};

class CButton : public CWnd {
 public:
  using CWnd::CWnd;
  explicit CButton(const CWnd& control) : CWnd(control) {}
  int GetCheck() const { return host_->GetCheck(id_); }
  void SetCheck(int state) { host_->SetCheck(id_, state); }
};

class CEdit : public CWnd {
 public:
  using CWnd::CWnd;
  explicit CEdit(const CWnd& control) : CWnd(control) {}
  void SelectAll() { host_->SelectAllText(id_); }
};

class CTabCtrl : public CWnd {
 public:
  using CWnd::CWnd;
  explicit CTabCtrl(const CWnd& control) : CWnd(control) {}
  void InsertItem(int index, std::string_view text) { host_->InsertTab(id_, index, text); }
  int GetItemCount() const { return host_->GetTabCount(id_); }
  int GetCurSel() const { return host_->GetCurSel(id_); }
  // The host sends no TCN_SELCHANGE for this, so a caller that needs the page change handled must
  // send it, as CDialog::SwitchPage does.
  void SetCurSel(int index) { host_->SetCurSel(id_, index); }
};

class CSpinButtonCtrl : public CWnd {
 public:
  using CWnd::CWnd;
  explicit CSpinButtonCtrl(const CWnd& control) : CWnd(control) {}
  void SetPos(int position) { host_->SetUpDownPos(id_, position); }
  void SetRange(int lower, int upper) { host_->SetUpDownRange(id_, lower, upper); }
};
