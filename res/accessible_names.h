#pragma once

#include <string>
#include <string_view>

#include "types/dialog_template.h"

namespace orlenta::res {

// What a screen reader says for a control of dialog 102 that shows no text of
// its own, or only a line of dashes: the link slots' edits, the colour codes,
// the size, the folder, the icon, the link labels. Empty for a control whose
// own text, which may change while it runs, says what it is.
std::string AccessibleName(const platform::ControlTemplate& control);

// The font button's name once it shows a face (UTF-8): what the button is
// for, then the face.
std::string FontButtonName(std::string_view face);

}  // namespace orlenta::res
