#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "os/text_form.h"
#include "types/picture.h"

namespace platform {

// A rectangle in dialog units of the template font.
struct DialogUnitRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class ControlKind {
  kTab,
  kGroupBox,
  kEdit,
  kLabel,
  kIcon,
  kUpDown,
  kCheckBox,
  kPushButton,
  kDefaultPushButton,
  kOwnerDrawButton,
};

// Control styles, as flags.
enum ControlStyle : std::uint32_t {
  kTabStop = 1u << 0,
  kGroup = 1u << 1,
  kDisabled = 1u << 2,
  kBorder = 1u << 3,
  kReadOnly = 1u << 4,
  kAutoHScroll = 1u << 5,
  kAlignCenter = 1u << 6,
  kAlignRight = 1u << 7,
  kClientEdge = 1u << 8,
  kStaticEdge = 1u << 9,
  kModalFrame = 1u << 10,
  // Up-down control.
  kUpDownAutoBuddy = 1u << 11,
  kUpDownAlignRight = 1u << 12,
  kUpDownSetBuddyInt = 1u << 13,
  kUpDownArrowKeys = 1u << 14,
  // Made hidden: a page that opens unseen needs no hiding first.
  kHidden = 1u << 15,
};

// What a screen reader is told the control is, where its kind alone does not
// say it.
enum class AccessibleRole {
  kOfKind,      // what the system says of its kind
  kLink,        // opens an address when activated
  kSpinButton,  // an edit whose number an up-down steps
};

struct ControlTemplate {
  int id = 0;
  ControlKind kind = ControlKind::kLabel;
  std::string_view text;  // UTF-8 source text
  std::uint32_t styles = 0;
  DialogUnitRect rect;
  const Icon* icon = nullptr;  // icon controls: the icon shown
  // Edits: what their text is, which keeps a character the code page lacks.
  TextForm text_form = TextForm::kPlain;
  AccessibleRole role = AccessibleRole::kOfKind;
  // The control whose text is this one's description to a screen reader,
  // kept as that text changes; 0: none.
  int described_by = 0;
};

// Tab controls and group boxes lie beneath the controls they hold.
inline bool HoldsOthers(const ControlTemplate& control) {
  return control.kind == ControlKind::kTab || control.kind == ControlKind::kGroupBox;
}

// Window styles of the dialog itself.
enum DialogStyle : std::uint32_t {
  kMinimizeBox = 1u << 0,
  kMaximizeBox = 1u << 1,
  kSizingBorder = 1u << 2,
  kAppWindow = 1u << 3,  // its own task-bar entry
};

// A dialog template: the controls in template order, which is also Z-order and
// tab order, but for the holders of others: they come beneath and after all
// the rest (TabOrder).
struct DialogTemplate {
  int id = 0;
  std::string_view caption;
  std::string_view font_face;
  int font_points = 0;
  std::uint32_t styles = 0;
  DialogUnitRect rect;
  std::span<const ControlTemplate> controls;
  // What a screen reader says for a control; empty, or no function: what the
  // control shows.
  std::string (*accessible_name)(const ControlTemplate& control) = nullptr;
};

// The controls in the order Tab walks them and the system stacks them, from
// the top: template order, the holders of others last.
std::vector<const ControlTemplate*> TabOrder(const DialogTemplate& dialog_template);

}  // namespace platform
