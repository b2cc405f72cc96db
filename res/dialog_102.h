#pragma once

#include "types/dialog_template.h"

namespace orlenta::res {

// The main dialog: its window and its 61 controls in template order.
const platform::DialogTemplate& Dialog102();

}  // namespace orlenta::res
