/*
 * Puts the framework's dialog host interface on a Qt window and a table of its controls by ID.
 * Construction makes the window alone; CreateControls must follow before calls that take an ID
 * have any effect. AcceptDrops watches the edits present when it is called, so it too comes after
 * CreateControls.
 */
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>

#include "framework/dialog_host.h"

namespace platform::qt {

class DialogWindow;

// A dialog template brought to life as real Qt widgets. Each control is a
// child widget whose object name is its template ID.
class QtDialogHost : public DialogHost {
 public:
  QtDialogHost(const DialogTemplate& dialog_template, DialogEvents& events);
  ~QtDialogHost() override;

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

  QDialog* window() const;
  // Null when the template has no control of this ID or the controls are not made yet.
  QWidget* control(int id) const;

 private:
  template <class Widget>
  Widget* controlAs(int id) const;
  void DescribeBy(QWidget* described, int describing_id);

  // Held by reference and read again in CreateControls, so the template must outlive that call.
  const DialogTemplate& template_;
  DialogEvents& events_;
  // Owned: the destructor deletes it, and the controls go with it as its children.
  DialogWindow* window_;
  // The icon waiting for the first paint; kept so that a later SetIcon can replace it.
  QMetaObject::Connection pending_icon_;
  // Filled by CreateControls; the widgets belong to the window, not to this table.
  QHash<int, QWidget*> controls_;
};

}  // namespace platform::qt
