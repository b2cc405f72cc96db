/*
 * Turns the program's own description of a dialog into the bytes from which Windows creates one.
 * BuildDialogResource writes the header and then one item per control through TemplateWriter,
 * which appends fields without gaps and pads only where told to. WindowStyleOf supplies each
 * item's window class and styles from the control's kind and style bits. The order of the writes
 * is the format itself, so a field moved or left out shifts the meaning of what follows.
 */
#include "backends/win32/dialog_resource.h"

#include <commctrl.h>

#include <cstring>
#include <string>
#include <string_view>

#include "os/wide_text_win32.h"

namespace platform::win32 {
namespace {

// Gives the system's style when the bit is set and 0 otherwise, so that the results can simply be
// ORed together.
DWORD StylesIf(std::uint32_t styles, std::uint32_t ours, DWORD system) {
  return (styles & ours) != 0 ? system : 0;
}

// DS_SETFONT promises font fields after the caption: size, weight, italic, character set and face.
// Flag and fields must stay together, or the dialog manager would misread the bytes that follow.
DWORD DialogStyleOf(const DialogTemplate& dialog_template) {
  const std::uint32_t styles = dialog_template.styles;
  return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT |
         StylesIf(styles, kMinimizeBox, WS_MINIMIZEBOX) |
         StylesIf(styles, kMaximizeBox, WS_MAXIMIZEBOX) |
         StylesIf(styles, kSizingBorder, WS_THICKFRAME);
}

// The bytes of a template, each field in the layout DLGTEMPLATEEX gives it.
class TemplateWriter {
 public:
  // The widths are spelled out in the names rather than overloaded, so that a plain 0 takes the
  // size the format wants.
  void Word(WORD value) { Append(&value, sizeof value); }
  void Dword(DWORD value) { Append(&value, sizeof value); }
  void Short(short value) { Append(&value, sizeof value); }
  void Byte(BYTE value) { Append(&value, sizeof value); }

  // A zero-terminated UTF-16 string.
  void Text(std::string_view utf8) {
    const std::wstring wide = WideOfUtf8(utf8);
    // size() leaves out the terminator, hence the + 1: "OK" is written as 3 characters, 6 bytes.
    Append(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  }
  void Text(const wchar_t* wide) { Append(wide, (std::wcslen(wide) + 1) * sizeof(wchar_t)); }

  void Rect(const DialogUnitRect& rect) {
    // The format's coordinates are 16 bits wide, so a value has to lie between -32768 and 32767 to
    // survive the cast.
    Short(static_cast<short>(rect.x));
    Short(static_cast<short>(rect.y));
    Short(static_cast<short>(rect.width));
    Short(static_cast<short>(rect.height));
  }

  // Alignment is counted from the start of the template: 30 bytes get two zeros, 32 get none.
  void AlignToDword() {
    while (bytes_.size() % sizeof(DWORD) != 0) Byte(0);
  }

  std::vector<DWORD> Finish() {
    AlignToDword();
    // Storage made of DWORDs puts the template itself on a DWORD boundary in memory, so the
    // offsets aligned while writing are aligned addresses too. The padding above makes the
    // division exact.
    std::vector<DWORD> dwords(bytes_.size() / sizeof(DWORD));
    std::memcpy(dwords.data(), bytes_.data(), bytes_.size());
    return dwords;
  }

 private:
  void Append(const void* data, std::size_t size) {
    const auto* first = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), first, first + size);
  }

  std::vector<unsigned char> bytes_;
};

}  // namespace

ControlWindowStyle WindowStyleOf(const ControlTemplate& control) {
  const std::uint32_t styles = control.styles;
  DWORD style = WS_CHILD | (styles & kHidden ? 0 : WS_VISIBLE) |
                StylesIf(styles, kTabStop, WS_TABSTOP) | StylesIf(styles, kGroup, WS_GROUP) |
                StylesIf(styles, kDisabled, WS_DISABLED) | StylesIf(styles, kBorder, WS_BORDER);
  const DWORD ex_style = StylesIf(styles, kClientEdge, WS_EX_CLIENTEDGE) |
                         StylesIf(styles, kStaticEdge, WS_EX_STATICEDGE) |
                         StylesIf(styles, kModalFrame, WS_EX_DLGMODALFRAME);
  // The buttons, check boxes and group boxes below share this class and differ only in their BS_
  // type; the other kinds replace it.
  const wchar_t* window_class = WC_BUTTONW;
  switch (control.kind) {
    case ControlKind::kTab:
      window_class = WC_TABCONTROLW;
      // It paints its whole page; the controls on it stay drawn.
      style |= WS_CLIPSIBLINGS;
      break;
    case ControlKind::kGroupBox:
      style |= BS_GROUPBOX;
      break;
    case ControlKind::kEdit:
      window_class = WC_EDITW;
      style |= ES_LEFT | StylesIf(styles, kReadOnly, ES_READONLY) |
               StylesIf(styles, kAutoHScroll, ES_AUTOHSCROLL) |
               StylesIf(styles, kAlignCenter, ES_CENTER) | StylesIf(styles, kAlignRight, ES_RIGHT);
      break;
    case ControlKind::kLabel:
      window_class = WC_STATICW;
      style |= SS_LEFT;
      break;
    case ControlKind::kIcon:
      window_class = WC_STATICW;
      style |= SS_ICON;
      break;
    case ControlKind::kUpDown:
      window_class = UPDOWN_CLASSW;
      // With UDS_AUTOBUDDY the up-down takes the window before it in the z-order as its buddy, so
      // its place among the controls matters.
      style |= StylesIf(styles, kUpDownAutoBuddy, UDS_AUTOBUDDY) |
               StylesIf(styles, kUpDownAlignRight, UDS_ALIGNRIGHT) |
               StylesIf(styles, kUpDownSetBuddyInt, UDS_SETBUDDYINT) |
               StylesIf(styles, kUpDownArrowKeys, UDS_ARROWKEYS);
      break;
    case ControlKind::kCheckBox:
      style |= BS_AUTOCHECKBOX;
      break;
    case ControlKind::kPushButton:
      style |= BS_PUSHBUTTON;
      break;
    case ControlKind::kDefaultPushButton:
      style |= BS_DEFPUSHBUTTON;
      break;
    case ControlKind::kOwnerDrawButton:
      style |= BS_OWNERDRAW;
      break;
  }
  return {.window_class = window_class, .style = style, .ex_style = ex_style};
}

namespace {

void WriteItem(TemplateWriter& out, const ControlTemplate& control) {
  const ControlWindowStyle window = WindowStyleOf(control);
  // The header or the item before ends in texts of whatever length and may stop off the boundary
  // an item must start on.
  out.AlignToDword();
  out.Dword(0);  // helpID
  out.Dword(window.ex_style);
  out.Dword(window.style);
  out.Rect(control.rect);
  out.Dword(static_cast<DWORD>(control.id));
  // The class goes in as a string; a first word of 0xFFFF would announce a predefined class by
  // number instead.
  out.Text(window.window_class);
  out.Text(control.text);
  out.Word(0);  // no creation data
}

}  // namespace

std::vector<DWORD> BuildDialogResource(const DialogTemplate& dialog_template) {
  TemplateWriter out;
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // signature: extended
  out.Dword(0);      // helpID
  out.Dword(StylesIf(dialog_template.styles, kAppWindow, WS_EX_APPWINDOW));
  out.Dword(DialogStyleOf(dialog_template));
  // The dialog manager reads as many items as this says, so it must equal the number the loop
  // below writes.
  out.Word(static_cast<WORD>(dialog_template.controls.size()));
  out.Rect(dialog_template.rect);
  out.Word(0);  // no menu
  out.Word(0);  // the system's dialog class
  out.Text(dialog_template.caption);
  out.Word(static_cast<WORD>(dialog_template.font_points));
  out.Word(FW_NORMAL);
  out.Byte(FALSE);  // italic
  out.Byte(DEFAULT_CHARSET);
  out.Text(dialog_template.font_face);

  // The system stacks each control under the ones made before it, and its
  // Tab walks them in that order.
  for (const ControlTemplate* control : TabOrder(dialog_template)) WriteItem(out, *control);
  return out.Finish();
}

}  // namespace platform::win32
