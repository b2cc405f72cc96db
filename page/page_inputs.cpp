/*
 * Bundles the page's inputs: the record by reference, so it must outlive the result, the rest by
 * value.
 */
#include "page/page_inputs.h"

#include <utility>

namespace orlenta {

PageOptions StoredPageOptions(const StoredSettings& stored) { return stored.state; }

PageInputs GatherPageInputs(SettingsRecord& record, const PageOptions& options,
                            std::string font_face) {
  return {.record = record, .options = options, .font_face = std::move(font_face)};
}

}  // namespace orlenta
