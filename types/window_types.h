#pragma once

// The system's plain types and message constants: its own headers on Windows,
// ours with the same values elsewhere, chosen by the build's include path.
#include "system_api.h"

// Window-system values the program speaks in, whatever toolkit draws it.

struct CPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Left and top edges inside, right and bottom edges outside.
  bool PtInRect(CPoint point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  friend bool operator==(const CRect&, const CRect&) = default;
};

// Key state carried with WM_KEYDOWN in this layer.
enum KeyModifier : UINT {
  kShiftHeld = 1u << 0,
  kControlHeld = 1u << 1,
  kAltHeld = 1u << 2,
};

// The framework's help command.
inline constexpr UINT ID_HELP = 0xE146;

namespace platform {

struct DrawItem;

// One message as the dialog sees it, decoded: the system's MSG carries the
// same in its parameters. `control_id` names the control it is for or from
// (0: the dialog itself).
struct Message {
  UINT message = 0;
  int control_id = 0;
  UINT code = 0;                  // WM_COMMAND / WM_NOTIFY: the notification code
  UINT key = 0;                   // WM_KEYDOWN: the virtual key
  UINT modifiers = 0;             // WM_KEYDOWN: KeyModifier flags
  CPoint point;                   // mouse messages: client coordinates of the dialog
  int position = 0;               // WM_VSCROLL: the up-down control's new position
  DrawItem* draw_item = nullptr;  // WM_DRAWITEM
};

}  // namespace platform
