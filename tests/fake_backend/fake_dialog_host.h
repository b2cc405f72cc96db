#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialog_host.h"

namespace fake_backend {

// A dialog window with no window system: its controls' state kept in memory,
// in the bytes the program gives, and the user's actions as calls that report
// to the dialog what the window system would. What the system does once the
// current message is handled (a drop once the drag source is done, a paint of
// what changed on the screen) waits for the window system to be idle: after
// each user action but a drag, at DeliverPosted, and in the modal run.
class FakeDialogHost : public platform::DialogHost {
 public:
  FakeDialogHost(const platform::DialogTemplate& dialog_template, platform::DialogEvents& events);

  void CreateControls() override;
  void AcceptDrops(std::vector<std::string> formats) override;
  void ShowCentred() override;
  // Runs what is posted until EndModal; a run left with nothing to do would
  // wait for the user forever, which fails the running test.
  void RunModal() override;
  void EndModal(int result) override;

  // The fake draws nothing: no frame, icon or pointer.
  void SetOuterSize(int /*width*/, int /*height*/) override {}
  void SetIcon(const platform::Icon& /*icon*/) override {}
  CPoint CursorPosInClient() const override { return {}; }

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
  void SetCursor(const platform::Picture* /*cursor*/) override {}

  // The user's actions. Each acts only where a user could: on a control that
  // shows and is enabled, in a shown window.
  void Click(int id);
  void SelectTab(int id, int index);
  void Press(UINT key, UINT modifiers = 0);
  // Text typed or committed by an input method into the focused edit: it
  // replaces the selection.
  void Type(std::string_view text);
  void StepUpDown(int id, int delta);
  void RequestClose();
  void Paint();
  // A drag over control `id` (0: the window) dropped there; true when it was
  // taken: by the dialog, whose drop arrives posted, once the source is done,
  // or as text by the edit, as the seam promises of a drag the dialog leaves.
  bool DragAndDrop(int id, const platform::DropData& offered);

  // The window system idle: what is posted runs, then a shown window that
  // changed is painted.
  void DeliverPosted();

  // What the window shows.
  bool IsWindowShown() const { return window_shown_; }
  bool IsShown(int id) const;
  int Focused() const { return focused_; }
  std::string SelectedText(int id) const;
  // What a screen reader says for the control.
  std::string AccessibleName(int id) const;

 private:
  struct Control {
    const platform::ControlTemplate* source = nullptr;
    std::string text;
    int check = BST_UNCHECKED;
    bool visible = true;
    bool enabled = true;
    CRect rect;
    // Edits: the selected bytes [first, last).
    std::size_t selection_first = 0;
    std::size_t selection_last = 0;
    std::vector<std::string> tabs;
    int current_tab = -1;
    int lower = 0;
    int upper = 100;
    int position = 0;
    int buddy = 0;  // up-down: the edit before it in the template
    // Set by the program, in place of the template's.
    std::optional<std::string> accessible_name;
  };

  Control& At(int id);
  const Control* Find(int id) const;
  bool TakesInput(int id) const;
  bool IsEdit(const Control& control) const;
  void MoveFocus(bool forward);
  void PressFocusedButton();
  void Changed() { needs_paint_ = true; }
  void Post(std::function<void()> work) { posted_.push_back(std::move(work)); }
  int UpDownOfBuddy(int edit_id) const;

  const platform::DialogTemplate& template_;
  platform::DialogEvents& events_;
  std::map<int, Control> controls_;
  std::vector<std::string> drop_formats_;
  std::vector<std::function<void()>> posted_;
  bool window_shown_ = false;
  bool ended_ = false;
  bool needs_paint_ = false;
  int focused_ = 0;
};

}  // namespace fake_backend
