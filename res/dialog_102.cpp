/*
 * Lays out the program's dialog as constant tables, joined at compile time into one array of
 * controls. The link page starts visible, while the detail page and its frames carry kHidden.
 * Dialog102() hands out these constants for Japanese and otherwise a copy whose control texts were
 * translated once. Controls refer to each other by id, but the spinner finds its edit by position,
 * so the order of entries is part of the layout.
 */
#include "res/dialog_102.h"

#include <algorithm>
#include <array>

#include "build_config.h"
#include "os/ui_text.h"
#include "res/accessible_names.h"
#include "res/pictures.h"
#include "res/resource_ids.h"

namespace orlenta::res {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// The tab control and the frames come first, so that the controls inside them
// stack above them; then the headings of the link columns.
constexpr ControlTemplate kFramesAndHeadings[] = {
    {.id = IDC_TAB,
     .kind = ControlKind::kTab,
     .text = "",
     .styles = platform::kTabStop,
     .rect = {4, 3, 222, 228}},
    {.id = IDC_LINK_GROUP,
     .kind = ControlKind::kGroupBox,
     .text = "Make URL Display",
     .rect = {10, 19, 210, 208}},
    {.id = IDC_COLOR_GROUP,
     .kind = ControlKind::kGroupBox,
     .text = "Color Select Display",
     .styles = platform::kHidden,
     .rect = {10, 19, 210, 50}},
    {.id = IDC_VERSION_GROUP,
     .kind = ControlKind::kGroupBox,
     .text = "Version Display",
     .styles = platform::kHidden,
     .rect = {10, 164, 210, 63}},
    {.id = IDC_PAGE_GROUP,
     .kind = ControlKind::kGroupBox,
     .text = "DIZO Dovader",
     .styles = platform::kHidden,
     .rect = {10, 72, 210, 89}},
    {.id = IDC_URL_HEADING,
     .kind = ControlKind::kLabel,
     .text = "HTML製作リンク先ＵＲＬ",
     .rect = {15, 33, 70, 8}},
    {.id = IDC_NAME_HEADING,
     .kind = ControlKind::kLabel,
     .text = "ＵＲＬ表示名（別名）",
     .rect = {126, 33, 57, 8}},
};

// URLs and names are often longer than their boxes. Without kAutoHScroll a Windows edit takes no
// more characters than fit its width.
constexpr std::uint32_t kLinkEditStyles =
    platform::kBorder | platform::kTabStop | platform::kAutoHScroll;
// Slot 1 lies at 45, just below the headings, which end at 33 + 8 = 41. Rows are 15 apart and
// edits 12 high, which leaves a gap of 3. The link frame ends at 19 + 208 = 227, so slot 12, from
// 210 to 222, is the last that fits inside it; slot 13 would reach 237.
constexpr int LinkRowY(int slot) { return 30 + 15 * slot; }

// The slot number gives both the id and the row, and AccessibleName() finds the slot again through
// the same UrlEditId(). The edit spans 15 to 120, leaving 6 units before the name edit at 126.
constexpr ControlTemplate UrlEdit(int slot) {
  return {.id = UrlEditId(slot),
          .kind = ControlKind::kEdit,
          .text = "",
          .styles = kLinkEditStyles,
          .rect = {15, LinkRowY(slot), 105, 12},
          .text_form = platform::TextForm::kUrl};
}

// Shares its left edge and width with the heading above it, so the two have to be moved together.
// The text is marked as HTML, the form in which a name can hold a character the code page lacks as
// a numeric reference; the edit beside it is marked as a URL.
constexpr ControlTemplate NameEdit(int slot) {
  return {.id = NameEditId(slot),
          .kind = ControlKind::kEdit,
          .text = "",
          .styles = kLinkEditStyles,
          .rect = {126, LinkRowY(slot), 57, 12},
          .text_form = platform::TextForm::kHtml};
}

// The codes are read-only and no tab stops: the keyboard reaches the button, whose described_by
// points to the code. kHidden is added at each use, and so is kAutoHScroll, which the hover code
// goes without.
constexpr std::uint32_t kCodeEditStyles =
    platform::kBorder | platform::kReadOnly | platform::kAlignRight;

// The detail page, frame by frame, in reading order: every control a user
// works with is a tab stop.
constexpr ControlTemplate kDetailPage[] = {
    {.id = IDC_BACKCOLOR_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "背景色",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {19, 30, 53, 16},
     .described_by = IDC_BACKCOLOR_CODE},
    {.id = IDC_BACKCOLOR_CODE,
     .kind = ControlKind::kEdit,
     .text = "",
     .styles = platform::kHidden | kCodeEditStyles | platform::kAutoHScroll,
     .rect = {75, 32, 40, 13}},
    {.id = IDC_LINK_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "リンク色",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {120, 30, 53, 16},
     .described_by = IDC_LINK_CODE},
    {.id = IDC_LINK_CODE,
     .kind = ControlKind::kEdit,
     .text = "",
     .styles = platform::kHidden | kCodeEditStyles | platform::kAutoHScroll,
     .rect = {177, 32, 40, 13}},
    {.id = IDC_VISITED_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "訪問済み色",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {19, 49, 53, 16},
     .described_by = IDC_VISITED_CODE},
    {.id = IDC_VISITED_CODE,
     .kind = ControlKind::kEdit,
     .text = "",
     .styles = platform::kHidden | kCodeEditStyles | platform::kAutoHScroll,
     .rect = {75, 51, 40, 13}},
    {.id = IDC_ACTIVE_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "現在選択の色",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {120, 49, 53, 16},
     .described_by = IDC_ACTIVE_CODE},
    {.id = IDC_ACTIVE_CODE,
     .kind = ControlKind::kEdit,
     .text = "",
     .styles = platform::kHidden | kCodeEditStyles | platform::kAutoHScroll,
     .rect = {177, 51, 40, 13}},

    {.id = IDC_STYLE_CHECK,
     .kind = ControlKind::kCheckBox,
     .text = "スタイルシートの使用",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {22, 81, 87, 16}},
    {.id = IDC_HOVER_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "Ｈｏｖｅｒ",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {120, 80, 53, 16},
     .described_by = IDC_HOVER_CODE},
    {.id = IDC_HOVER_CODE,
     .kind = ControlKind::kEdit,
     .text = "",
     .styles = platform::kHidden | kCodeEditStyles,
     .rect = {180, 81, 33, 13}},
    {.id = IDC_NEWTAB_CHECK,
     .kind = ControlKind::kCheckBox,
     .text = "リンクを新しいタブで開く",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {22, 86, 100, 14}},
    {.id = IDC_FAVICON_CHECK,
     .kind = ControlKind::kCheckBox,
     .text = "ファビコンを表示",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {127, 86, 87, 14}},
    {.id = IDC_SIZE_LABEL,
     .kind = ControlKind::kLabel,
     .text = "フォントの大きさ",
     .styles = platform::kHidden,
     .rect = {19, 103, 60, 9}},
    // The spinner takes the control just before it as its buddy; the two are
    // one spin button, which takes the focus in the edit.
    {.id = IDC_SIZE_EDIT,
     .kind = ControlKind::kEdit,
     .text = "",
     .styles = platform::kHidden | platform::kBorder | platform::kReadOnly |
               platform::kAlignCenter | platform::kAutoHScroll | platform::kGroup |
               platform::kTabStop,
     .rect = {66, 104, 20, 12},
     .role = platform::AccessibleRole::kSpinButton},
    {.id = IDC_SIZE_SPIN,
     .kind = ControlKind::kUpDown,
     .text = "",
     .styles = platform::kHidden | platform::kUpDownAutoBuddy | platform::kUpDownAlignRight |
               platform::kUpDownSetBuddyInt | platform::kUpDownArrowKeys,
     .rect = {75, 104, 11, 12}},
    {.id = IDC_FONT_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "フォント選択",
     .styles = platform::kHidden | platform::kClientEdge | platform::kTabStop,
     .rect = {107, 99, 107, 16}},
    {.id = IDC_FOLDER_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "フォルダ選択",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {19, 118, 53, 16}},
    {.id = IDC_FOLDER_EDIT,
     .kind = ControlKind::kEdit,
     .text = "",
     .styles = platform::kHidden | platform::kBorder | platform::kReadOnly | platform::kAutoHScroll,
     .rect = {78, 119, 135, 13}},
    {.id = IDC_GENERATE,
     .kind = ControlKind::kDefaultPushButton,
     .text = "指定フォルダに「desk.htm」を作ります。",
     .styles =
         platform::kHidden | platform::kTabStop | platform::kStaticEdge | platform::kModalFrame,
     .rect = {13, 136, 203, 21}},
    {.id = IDC_EXPORT_BUTTON,
     .kind = ControlKind::kPushButton,
     .text = "ブックマークの書き出し",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {120, 155, 93, 15}},

    {.id = IDC_VERSION_ICON,
     .kind = ControlKind::kIcon,
     .text = "",
     .styles = platform::kHidden,
     .rect = {21, 174, 21, 20},
     .icon = &kIcon128},
    {.id = IDC_VERSION_LINE,
     .kind = ControlKind::kLabel,
     .text = build::kVersionLine,
     .styles = platform::kHidden,
     .rect = {53, 176, 100, 9}},
    {.id = IDC_RIGHTS_NOTICE,
     .kind = ControlKind::kLabel,
     .text = "(C) 2026 Orlenta",
     .styles = platform::kHidden,
     .rect = {147, 176, 67, 9}},
    {.id = IDC_CREDIT_LINE,
     .kind = ControlKind::kLabel,
     .text = "Made by the Orlenta team",
     .styles = platform::kHidden,
     .rect = {53, 186, 133, 9}},
    {.id = IDC_SEPARATOR,
     .kind = ControlKind::kLabel,
     .text = "―――――――――――――――――――――――――",
     .styles = platform::kHidden | platform::kDisabled,
     .rect = {15, 194, 200, 6}},
    // Drawn by the window, which takes the pointer over them; links that the
    // keyboard reaches.
    {.id = IDC_HOME_PAGE_LABEL,
     .kind = ControlKind::kOwnerDrawButton,
     .text = "Button",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {17, 200, 143, 13},
     .role = platform::AccessibleRole::kLink},
    {.id = IDC_MAIL_LABEL,
     .kind = ControlKind::kOwnerDrawButton,
     .text = "Button",
     .styles = platform::kHidden | platform::kTabStop,
     .rect = {17, 211, 130, 13},
     .role = platform::AccessibleRole::kLink},
};

// Built by a lambda run at compile time, so the finished array is a constant and costs no work at
// start-up.
constexpr auto kControls = [] {
  // The size follows from the tables, so an entry added to one of them needs no change here. With
  // 10 link rows, for example, it would be 7 + 2 * 10 + 28 = 55. The 2 stands for the URL and name
  // edits of a slot and has to change if a row gets another control.
  std::array<ControlTemplate,
             std::size(kFramesAndHeadings) + 2 * kLinkRowCount + std::size(kDetailPage)>
      all{};
  // The copy returns the position after its last element, here index 7, so the link rows continue
  // without a gap. Each slot then adds its URL before its name, which keeps a row in reading
  // order.
  auto next = std::ranges::copy(kFramesAndHeadings, all.begin()).out;
  for (int slot = 1; slot <= kLinkRowCount; ++slot) {
    *next++ = UrlEdit(slot);
    *next++ = NameEdit(slot);
  }
  // Fills the rest of the array exactly. A size that was too small would stop the build here,
  // since a constant expression may not write past the end.
  std::ranges::copy(kDetailPage, next);
  return all;
}();

// The Japanese dialog, also the source from which the translated one is copied. It names
// AccessibleName() as a function instead of storing names, so a name is worked out when asked for.
constexpr platform::DialogTemplate kDialog102{
    .id = IDD_PAGEBUILDER_DIALOG,
    .caption = "Orlenta",
    .font_face = "ＭＳ Ｐゴシック",
    .font_points = 9,
    .styles = platform::kMinimizeBox | platform::kAppWindow,
    .rect = {0, 0, 339, 249},
    .controls = kControls,
    .accessible_name = AccessibleName,
};

// The template with each control's text in the current language.
struct TranslatedDialog {
  // A copy of its own, because kControls is constant and the texts have to be replaced.
  std::array<ControlTemplate, kControls.size()> controls = kControls;
  // Caption, font, styles and size carry over unchanged. The copied controls member still refers
  // to kControls until the constructor redirects it.
  platform::DialogTemplate dialog = kDialog102;

  // An object of this type must stay where it was built: its dialog refers to its own controls
  // array, so a copy would go on referring to the array of the first object.
  TranslatedDialog() {
    // Only the reference to the text is kept, so what UiText() returns must live as long as this
    // object.
    for (ControlTemplate& control : controls) control.text = platform::UiText(control.text);
    // Without this the dialog would go on showing the Japanese texts of kControls.
    dialog.controls = controls;
  }
};

}  // namespace

// The language is read at each call, so callers should ask again after it changes instead of
// keeping the reference. Both dialogs last until the program ends, and a reference to either stays
// valid until then.
const platform::DialogTemplate& Dialog102() {
  if (platform::CurrentUiLanguage() == platform::UiLanguage::kJapanese) return kDialog102;
  // Built on the first call in a language other than Japanese and then kept; later calls return
  // the same texts without translating again. Initialization of a local static is thread-safe in
  // C++, so two first calls at once still build it only once.
  static const TranslatedDialog english;
  return english.dialog;
}

}  // namespace orlenta::res
