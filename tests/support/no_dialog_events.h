#pragma once

#include "framework/dialog_host.h"

namespace testing_support {

// A dialog's events for a backend host under test that no dialog answers.
class NoDialogEvents : public platform::DialogEvents {
 public:
  bool OnKey(const platform::Message& /*message*/) override { return false; }
  LRESULT OnMessage(const platform::Message& /*message*/) override { return 0; }
  bool OnDragOver(int /*id*/, const platform::DropData& /*data*/) override { return false; }
  void OnDrop(int /*id*/, const platform::DropData& /*data*/) override {}
};

}  // namespace testing_support
