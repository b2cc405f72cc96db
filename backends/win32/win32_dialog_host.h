#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "backends/win32/accessible_traits.h"
#include "backends/win32/dpi_scale.h"
#include "backends/win32/win32_drop_target.h"
#include "framework/dialog_host.h"

namespace platform::win32 {

// A dialog template as a real dialog of the system's dialog manager: class
// "#32770", captioned as the template says, each control a child window whose
// ID is its template ID. The system draws and runs it; what the dialog object
// handles is handed to it decoded (DialogEvents), the rest is the system's.
class Win32DialogHost : public DialogHost {
 public:
  // Posted to the dialog by its first paint.
  static constexpr UINT kAfterFirstPaint = WM_APP + 2;

  Win32DialogHost(const DialogTemplate& dialog_template, DialogEvents& events,
                  const DpiScale& scale);
  ~Win32DialogHost() override;
  Win32DialogHost(const Win32DialogHost&) = delete;
  Win32DialogHost& operator=(const Win32DialogHost&) = delete;

  void CreateControls() override;
  void AcceptDrops(std::vector<std::string> formats) override;
  void ShowCentred() override;
  void RunModal() override;
  void EndModal(int result) override;

  void SetOuterSize(int width, int height) override;
  void SetIcon(const Icon& icon) override;
  CPoint CursorPosInClient() const override;

  std::string GetText(int id) const override;
  void SetText(int id, std::string_view text) override;
  void Show(int id, int show_command) override;
  void Move(int id, const CRect& client_pixels, bool repaint) override;
  CRect ControlRect(int id) const override;
  int GetCheck(int id) const override;
  void SetCheck(int id, int state) override;
  void InsertTab(int id, int index, std::string_view text) override;
  int GetTabCount(int id) const override;
  int GetCurSel(int id) const override;
  void SetCurSel(int id, int index) override;
  void SetUpDownPos(int id, int position) override;
  void SetUpDownRange(int id, int lower, int upper) override;
  bool CanTakeFocus(int id) const override;
  void SetFocus(int id) override;
  void SelectAllText(int id) override;
  void Invalidate(int id) override;
  void SetAccessibleName(int id, std::string_view name) override;
  void SetCursor(const Picture* cursor) override;

  // The dialog window; none before CreateControls.
  HWND window() const { return window_; }
  // What the system's drags are handed to; none before AcceptDrops. A test
  // drags through it as OLE does.
  IDropTarget* drop_target() const { return drop_target_; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // What the dialog procedure answers: handled or left to the system.
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  // A key for the dialog or one of its controls, offered to the dialog first.
  bool OfferKey(const MSG& message);
  // What the window's first picture does not need, done once it has painted.
  void AfterFirstPaint();
  void ShowIcons(const Icon& icon);
  void ApplyPendingMove(int id);
  HWND Control(int id) const { return ::GetDlgItem(window_, id); }
  TextForm TextFormOf(int id) const;

  const DialogTemplate& template_;
  DialogEvents& events_;
  const DpiScale& scale_;
  std::vector<DWORD> resource_;
  HWND window_ = nullptr;
  // What the controls that say more than the system tell a screen reader, by
  // ID; shared with their accessible objects, which read it when asked.
  std::map<int, std::shared_ptr<AccessibleTraits>> accessible_;
  HICON big_icon_ = nullptr;
  // Registered with the system while the window lives; none without drops.
  Win32DropTarget* drop_target_ = nullptr;
  // Set by SetCursor while a WM_SETCURSOR is handled: the dialog chose it.
  bool cursor_chosen_ = false;
  // Focus asked for while hidden; the system would drop it, so it waits.
  HWND pending_focus_ = nullptr;
  // The outer size asked for while hidden, given with the centring move.
  std::optional<SIZE> pending_size_;
  // The caption's icon asked for before the first paint, shown after it.
  std::optional<Icon> pending_icon_;
  // Where controls hidden before the first paint go once it is done, in
  // the dialog's client pixels of the screen.
  std::map<int, RECT> pending_moves_;
  bool painted_ = false;
  bool ended_ = false;
};

}  // namespace platform::win32
