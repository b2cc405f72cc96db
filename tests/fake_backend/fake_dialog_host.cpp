/*
 * Keeps one dialog in memory and plays both the window system and the user. Calls from the dialog,
 * such as SetText or SetCurSel, change the controls without raising events; user actions, such as
 * Click or Press, change the same controls and report to the dialog through its events. Posted
 * work and a pending repaint wait until DeliverPosted, which RunModal repeats and most user
 * actions end with. CreateControls has to come first, since the other calls look controls up by
 * ID.
 */
#include "fake_backend/fake_dialog_host.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fake_backend {
namespace {

using platform::ControlKind;

// The base units of an imagined template font: four dialog units across are
// six pixels, eight down are twelve.
constexpr int kBaseX = 6;
constexpr int kBaseY = 12;

// Divisions drop the fraction, and the right edge is the rounded left plus the rounded width. An x
// of 7 and a width of 50 give left 10 (42 / 4) and right 85 (10 + 75).
CRect PixelsOf(const platform::DialogUnitRect& rect) {
  const int left = rect.x * kBaseX / 4;
  const int top = rect.y * kBaseY / 8;
  return CRect{left, top, left + rect.width * kBaseX / 4, top + rect.height * kBaseY / 8};
}

// Leaves out owner-drawn buttons: Click does nothing on them, and PressFocusedButton adds them
// itself.
bool IsButton(ControlKind kind) {
  return kind == ControlKind::kPushButton || kind == ControlKind::kDefaultPushButton ||
         kind == ControlKind::kCheckBox;
}

// Frames, labels, icons and the up-down never take the focus.
bool CanEverTakeFocus(ControlKind kind) {
  return kind == ControlKind::kEdit || kind == ControlKind::kTab ||
         kind == ControlKind::kOwnerDrawButton || IsButton(kind);
}

}  // namespace

FakeDialogHost::FakeDialogHost(const platform::DialogTemplate& dialog_template,
                               platform::DialogEvents& events)
    : template_(dialog_template), events_(events) {}

void FakeDialogHost::CreateControls() {
  int previous = 0;
  for (const platform::ControlTemplate& source : template_.controls) {
    Control& control = controls_[source.id];
    // Points into the template's list, which must stay in place as long as the controls are used.
    control.source = &source;
    control.text = std::string(source.text);
    control.enabled = (source.styles & platform::kDisabled) == 0;
    control.visible = (source.styles & platform::kHidden) == 0;
    control.rect = PixelsOf(source.rect);
    // The buddy is the control listed just before the up-down, so the template's order matters; 0
    // means there is none.
    if (source.kind == ControlKind::kUpDown) control.buddy = previous;
    previous = source.id;
  }
}

void FakeDialogHost::AcceptDrops(std::vector<std::string> formats) {
  drop_formats_ = std::move(formats);
}

void FakeDialogHost::ShowCentred() {
  window_shown_ = true;
  Changed();
}

void FakeDialogHost::RunModal() {
  window_shown_ = true;
  // Work delivered here is what calls EndModal. With an empty queue nothing could end the loop any
  // more, so the test fails instead of hanging.
  while (!ended_) {
    if (posted_.empty()) {
      ADD_FAILURE() << "the modal run waits for a user who has nothing more to do";
      break;
    }
    DeliverPosted();
  }
}

// The rest of the batch being delivered still runs, but no paint follows it, because the window no
// longer counts as shown.
void FakeDialogHost::EndModal(int /*result*/) {
  ended_ = true;
  window_shown_ = false;
}

void FakeDialogHost::DeliverPosted() {
  // What the delivered work posts waits for the next turn.
  std::vector<std::function<void()>> now;
  // Swapping first also keeps the loop valid when the work posts more, which would otherwise grow
  // the vector under iteration.
  now.swap(posted_);
  for (const auto& work : now) work();
  if (window_shown_ && needs_paint_) {
    // Cleared before painting, so a repaint asked for by the paint handler is kept for the next
    // turn.
    needs_paint_ = false;
    Paint();
  }
}

// A control the template does not have throws, which fails the running test.
FakeDialogHost::Control& FakeDialogHost::At(int id) { return controls_.at(id); }

// Null for an unknown ID, which lets the getters answer with an empty or default value where the
// setters, going through At, throw.
const FakeDialogHost::Control* FakeDialogHost::Find(int id) const {
  const auto found = controls_.find(id);
  return found != controls_.end() ? &found->second : nullptr;
}

bool FakeDialogHost::IsEdit(const Control& control) const {
  return control.source != nullptr && control.source->kind == ControlKind::kEdit;
}

std::string FakeDialogHost::GetText(int id) const {
  const Control* control = Find(id);
  return control != nullptr ? control->text : std::string();
}

void FakeDialogHost::SetText(int id, std::string_view text) {
  Control& control = At(id);
  control.text = std::string(text);
  // The old offsets need not fit the new text. With the selection empty, Type appends.
  control.selection_first = control.selection_last = 0;
}

void FakeDialogHost::Show(int id, int show_command) {
  Control& control = At(id);
  const bool visible = show_command != SW_HIDE;
  // Compared before the new state is stored; showing a control that is already visible asks for no
  // repaint.
  if (control.visible != visible) Changed();
  control.visible = visible;
}

void FakeDialogHost::Move(int id, const CRect& client_pixels, bool repaint) {
  At(id).rect = client_pixels;
  if (repaint) Changed();
}

CRect FakeDialogHost::ControlRect(int id) const {
  const Control* control = Find(id);
  return control != nullptr ? control->rect : CRect{};
}

int FakeDialogHost::GetCheck(int id) const {
  const Control* control = Find(id);
  return control != nullptr ? control->check : BST_UNCHECKED;
}

void FakeDialogHost::SetCheck(int id, int state) { At(id).check = state; }

void FakeDialogHost::InsertTab(int id, int index, std::string_view text) {
  Control& tab = At(id);
  // Clamped to the existing tabs: with two tabs, index -1 inserts at 0 and index 9 at 2.
  const auto at =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), tab.tabs.size());
  tab.tabs.insert(tab.tabs.begin() + static_cast<std::ptrdiff_t>(at), std::string(text));
  // The first item becomes the selection; inserting is no user selection.
  if (tab.current_tab < 0) {
    // A negative current_tab means no selection yet. Otherwise the same tab stays selected: with
    // tab 1 current, an insertion at 0 or 1 makes it 2, and one at 2 leaves it at 1.
    tab.current_tab = 0;
  } else if (static_cast<int>(at) <= tab.current_tab) {
    ++tab.current_tab;
  }
}

int FakeDialogHost::GetTabCount(int id) const {
  const Control* control = Find(id);
  return control != nullptr ? static_cast<int>(control->tabs.size()) : 0;
}

int FakeDialogHost::GetCurSel(int id) const {
  const Control* control = Find(id);
  return control != nullptr ? control->current_tab : -1;
}

void FakeDialogHost::SetCurSel(int id, int index) {
  // An index out of range leaves the selection alone. No TCN_SELCHANGE is raised, unlike in
  // SelectTab.
  Control& tab = At(id);
  if (index >= 0 && index < static_cast<int>(tab.tabs.size())) tab.current_tab = index;
}

void FakeDialogHost::SetUpDownPos(int id, int position) {
  // A position outside the range goes into the buddy as it is.
  Control& up_down = At(id);
  up_down.position = position;
  if (up_down.buddy != 0) SetText(up_down.buddy, std::to_string(position));
}

void FakeDialogHost::SetUpDownRange(int id, int lower, int upper) {
  Control& up_down = At(id);
  up_down.lower = lower;
  up_down.upper = upper;
}

// Looks at the state and not at the kind: an enabled, visible label passes too. CanEverTakeFocus
// judges the kind.
bool FakeDialogHost::CanTakeFocus(int id) const {
  const Control* control = Find(id);
  return control != nullptr && control->enabled && control->visible;
}

void FakeDialogHost::SetFocus(int id) {
  const Control* control = Find(id);
  if (control != nullptr && CanEverTakeFocus(control->source->kind)) focused_ = id;
}

void FakeDialogHost::SelectAllText(int id) {
  Control& control = At(id);
  if (!IsEdit(control)) return;
  control.selection_first = 0;
  control.selection_last = control.text.size();
}

// There is no repaint of a single control: WM_PAINT goes out for the whole window.
void FakeDialogHost::Invalidate(int /*id*/) { Changed(); }

void FakeDialogHost::SetAccessibleName(int id, std::string_view name) {
  At(id).accessible_name = std::string(name);
}

std::string FakeDialogHost::AccessibleName(int id) const {
  const Control* control = Find(id);
  if (control == nullptr) return {};
  // A name that was set wins over the template's, even when it is empty.
  if (control->accessible_name) return *control->accessible_name;
  return template_.accessible_name != nullptr ? template_.accessible_name(*control->source)
                                              : std::string();
}
// An action the user could not perform fails the test here, and the caller then drops it, so no
// event reaches the dialog.
bool FakeDialogHost::TakesInput(int id) const {
  const Control* control = Find(id);
  if (!window_shown_) {
    ADD_FAILURE() << "the window is not shown to the user";
    return false;
  }
  if (control == nullptr || !CanTakeFocus(id)) {
    ADD_FAILURE() << "control " << id << " is not there for the user";
    return false;
  }
  return true;
}

void FakeDialogHost::Click(int id) {
  if (!TakesInput(id)) return;
  Control& control = At(id);
  const ControlKind kind = control.source->kind;
  // The pointer over a drawn control is the window's.
  if (kind == ControlKind::kOwnerDrawButton) return;
  // A tab control takes the focus through SelectTab, where the tab that was hit is known.
  if (CanEverTakeFocus(kind) && kind != ControlKind::kTab) focused_ = id;
  if (!IsButton(kind)) return;
  if (kind == ControlKind::kCheckBox) {
    // Toggled before the message goes out, so a handler that calls GetCheck sees the new state.
    control.check = control.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  }
  events_.OnMessage(platform::Message{.message = WM_COMMAND, .control_id = id, .code = BN_CLICKED});
  DeliverPosted();
}

void FakeDialogHost::SelectTab(int id, int index) {
  if (!TakesInput(id)) return;
  Control& tab = At(id);
  if (index < 0 || index >= static_cast<int>(tab.tabs.size())) {
    ADD_FAILURE() << "no tab " << index;
    return;
  }
  focused_ = id;
  // Clicking the tab that is already selected moves the focus but notifies nobody.
  if (index == tab.current_tab) return;
  tab.current_tab = index;
  events_.OnMessage(
      platform::Message{.message = WM_NOTIFY, .control_id = id, .code = TCN_SELCHANGE});
  DeliverPosted();
}

// The result 0 stands for no up-down, which Press uses as its test.
int FakeDialogHost::UpDownOfBuddy(int edit_id) const {
  for (const auto& [id, control] : controls_) {
    if (control.source->kind == ControlKind::kUpDown && control.buddy == edit_id) return id;
  }
  return 0;
}

void FakeDialogHost::Press(UINT key, UINT modifiers) {
  if (!window_shown_) {
    ADD_FAILURE() << "the window is not shown to the user";
    return;
  }
  // The dialog sees the key first; the default handling below runs only if OnKey returns false.
  const bool taken = events_.OnKey(platform::Message{
      .message = WM_KEYDOWN, .control_id = focused_, .key = key, .modifiers = modifiers});
  // What the window system does with a key the dialog left alone.
  if (!taken && key == VK_TAB && (modifiers & ~kShiftHeld) == 0) {
    // Shift alone may be held, and reverses the direction; Tab with another modifier does nothing
    // here.
    MoveFocus((modifiers & kShiftHeld) == 0);
  } else if (!taken && (key == VK_UP || key == VK_DOWN)) {
    if (const int up_down = UpDownOfBuddy(focused_)) StepUpDown(up_down, key == VK_UP ? 1 : -1);
  } else if (!taken && key == VK_SPACE && modifiers == 0) {
    PressFocusedButton();
  }
  DeliverPosted();
}

// Space on a focused button presses it; a check box toggles.
void FakeDialogHost::PressFocusedButton() {
  const Control* control = Find(focused_);
  if (control == nullptr) return;
  const ControlKind kind = control->source->kind;
  if (!IsButton(kind) && kind != ControlKind::kOwnerDrawButton) return;
  if (kind == ControlKind::kCheckBox) {
    At(focused_).check = control->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  }
  // Posted work is left to Press, which delivers it after this returns.
  events_.OnMessage(
      platform::Message{.message = WM_COMMAND, .control_id = focused_, .code = BN_CLICKED});
}

void FakeDialogHost::MoveFocus(bool forward) {
  std::vector<int> stops;
  // Collected afresh on each move, since controls may have been hidden or disabled meanwhile. With
  // stops 3, 5 and 8, forward from 8 wraps to 3 and backward from 3 wraps to 8; a focus outside
  // the list enters at the first or the last stop.
  for (const platform::ControlTemplate* source : platform::TabOrder(template_)) {
    if ((source->styles & platform::kTabStop) != 0 && CanTakeFocus(source->id)) {
      stops.push_back(source->id);
    }
  }
  if (stops.empty()) return;
  const auto here = std::find(stops.begin(), stops.end(), focused_);
  if (here == stops.end()) {
    focused_ = forward ? stops.front() : stops.back();
  } else if (forward) {
    focused_ = std::next(here) == stops.end() ? stops.front() : *std::next(here);
  } else {
    focused_ = here == stops.begin() ? stops.back() : *std::prev(here);
  }
  // Reaching an edit by Tab selects its text, so that what is typed next replaces it.
  if (IsEdit(At(focused_))) SelectAllText(focused_);
}

void FakeDialogHost::Type(std::string_view text) {
  Control* control = controls_.count(focused_) != 0 ? &At(focused_) : nullptr;
  if (control == nullptr || !IsEdit(*control)) {
    ADD_FAILURE() << "no edit has the keyboard focus";
    return;
  }
  // Typing into a read-only edit is allowed to the user and changes nothing, so the test does not
  // fail.
  if ((control->source->styles & platform::kReadOnly) != 0) return;
  const std::size_t first = std::min(control->selection_first, control->text.size());
  const std::size_t last = std::min(control->selection_last, control->text.size());
  // No caret is kept: without a selection the text goes to the end. With "2024" fully selected,
  // typing "7" leaves "7", and typing "5" after that gives "75".
  if (first == last) {
    control->text += text;
  } else {
    control->text.replace(first, last - first, text);
  }
  control->selection_first = control->selection_last = 0;
}

void FakeDialogHost::StepUpDown(int id, int delta) {
  Control& up_down = At(id);
  // The bounds are sorted because a range may run downwards: with lower 10 and upper 1, a step up
  // from 10 is clamped to 10 and ends without an event.
  const int next = std::clamp(up_down.position + delta, std::min(up_down.lower, up_down.upper),
                              std::max(up_down.lower, up_down.upper));
  if (next == up_down.position) return;
  // The buddy's text is updated before the message, so the handler reads the new number.
  SetUpDownPos(id, next);
  events_.OnMessage(platform::Message{
      .message = WM_VSCROLL, .control_id = id, .code = SB_THUMBPOSITION, .position = next});
  DeliverPosted();
}

// Merely asks: the window stays shown until the dialog calls EndModal.
void FakeDialogHost::RequestClose() { events_.OnMessage(platform::Message{.message = WM_CLOSE}); }

void FakeDialogHost::Paint() { events_.OnMessage(platform::Message{.message = WM_PAINT}); }

bool FakeDialogHost::DragAndDrop(int id, const platform::DropData& offered) {
  platform::DropData taken;
  // The outer loop runs over the accepted formats, so the dialog gets the data in its own order of
  // preference and not in the source's.
  for (const std::string& format : drop_formats_) {
    for (const platform::DropFormat& item : offered) {
      if (item.mime_type == format) taken.push_back(item);
    }
  }
  // A drop on anything but an edit counts as one on the window, reported as 0.
  if (id != 0 && !IsEdit(At(id))) id = 0;
  if (!taken.empty() && events_.OnDragOver(id, taken)) {
    // The data is captured by value, because the caller's may be gone when the drop is delivered.
    // True means the drop was accepted, not that OnDrop has run.
    Post([this, id, taken] { events_.OnDrop(id, taken); });
    return true;
  }
  // Not the dialog's: an edit takes the dragged text.
  if (id == 0) return false;
  for (const platform::DropFormat& item : offered) {
    if (item.mime_type == "text/plain") {
      focused_ = id;
      At(id).text += item.data;
      return true;
    }
  }
  return false;
}

bool FakeDialogHost::IsShown(int id) const {
  const Control* control = Find(id);
  return window_shown_ && control != nullptr && control->visible;
}

std::string FakeDialogHost::SelectedText(int id) const {
  const Control* control = Find(id);
  // Also keeps the subtraction below from wrapping around, as the offsets are unsigned.
  if (control == nullptr || control->selection_first >= control->selection_last) return {};
  return control->text.substr(control->selection_first,
                              control->selection_last - control->selection_first);
}

}  // namespace fake_backend
