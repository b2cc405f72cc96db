/*
 * Chooses a spoken name by control id: the link slots first, then the two link labels, the colour
 * codes and a table of fixed names; any other id gets an empty name. Texts are looked up at each
 * call, so they follow the current language.
 */
#include "res/accessible_names.h"

#include <algorithm>
#include <string_view>

#include "build_config.h"
#include "os/ui_text.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"

namespace orlenta::res {
namespace {

struct FixedName {
  int id;
  std::string_view name;
};

// The Japanese texts are what UiText() takes to find the wording in the current language, so they
// are translated at lookup, not here.
constexpr FixedName kFixedNames[] = {
    {IDC_TAB, "画面の切り替え"},
    {IDC_SIZE_EDIT, "フォントの大きさ"},
    {IDC_SIZE_SPIN, "フォントの大きさを変える"},
    {IDC_FOLDER_EDIT, "指定フォルダ"},
    {IDC_VERSION_ICON, "Orlenta のアイコン"},
    {IDC_SEPARATOR, "区切り線"},
};

// Each colour code is named after the button that picks its colour.
struct ColorCode {
  int code;
  int button;
};

constexpr ColorCode kColorCodes[] = {
    {IDC_BACKCOLOR_CODE, IDC_BACKCOLOR_BUTTON}, {IDC_LINK_CODE, IDC_LINK_BUTTON},
    {IDC_VISITED_CODE, IDC_VISITED_BUTTON},     {IDC_ACTIVE_CODE, IDC_ACTIVE_BUTTON},
    {IDC_HOVER_CODE, IDC_HOVER_BUTTON},
};

// Reads the dialog in the current language, so the text found needs no further translation. An id
// the dialog lacks gives empty text.
std::string_view TemplateText(int id) {
  const auto& controls = Dialog102().controls;
  const auto control = std::ranges::find(controls, id, &platform::ControlTemplate::id);
  return control == controls.end() ? std::string_view() : control->text;
}

}  // namespace

std::string AccessibleName(const platform::ControlTemplate& control) {
  const int id = control.id;
  for (int slot = 1; slot <= kLinkRowCount; ++slot) {
    if (id == UrlEditId(slot)) return "URL " + std::to_string(slot);
    if (id == NameEditId(slot)) return platform::UiFormat("表示名 %1", {std::to_string(slot)});
  }
  if (id == IDC_HOME_PAGE_LABEL)
    return platform::UiFormat("作者のホームページ %1", {build::kHomePageUrl});
  if (id == IDC_MAIL_LABEL) return platform::UiFormat("作者へのメール %1", {build::kMailAddress});
  const auto code = std::ranges::find(kColorCodes, id, &ColorCode::code);
  // The Japanese button 背景色, for example, makes its code 背景色のコード.
  if (code != std::end(kColorCodes))
    return platform::UiFormat("%1のコード", {TemplateText(code->button)});
  const auto fixed = std::ranges::find(kFixedNames, id, &FixedName::id);
  return fixed == std::end(kFixedNames) ? std::string()
                                        : std::string(platform::UiText(fixed->name));
}

std::string FontButtonName(std::string_view face) {
  // In Japanese, the face Arial gives "フォント選択: Arial".
  return std::string(TemplateText(IDC_FONT_BUTTON)) + ": " + std::string(face);
}

}  // namespace orlenta::res
