/*
 * Lists the controls in two passes, holders of others last, keeping template order within each;
 * the pointers refer to the template's own controls and last only as long.
 */
#include "types/dialog_template.h"

namespace platform {

std::vector<const ControlTemplate*> TabOrder(const DialogTemplate& dialog_template) {
  std::vector<const ControlTemplate*> order;
  order.reserve(dialog_template.controls.size());
  for (const bool holders : {false, true}) {
    for (const ControlTemplate& control : dialog_template.controls) {
      if (HoldsOthers(control) == holders) order.push_back(&control);
    }
  }
  return order;
}

}  // namespace platform
