#pragma once

#include <memory>
#include <string>
#include <utility>

#include "fake_backend/fake_dialog_host.h"
#include "fake_backend/modal_script.h"

namespace fake_backend {

// A window system with no toolkit, for tests: dialog windows kept in memory
// (FakeDialogHost), and the boxes, pickers, browser, help and shell answered
// by the strict modal script.
class FakeBackend : public window_test::ScriptedBackend<platform::Backend> {
 public:
  explicit FakeBackend(std::string desktop_folder = "/nonexistent/Desktop")
      : desktop_folder_(std::move(desktop_folder)) {}

  std::unique_ptr<platform::DialogHost> CreateDialogHost(
      const platform::DialogTemplate& dialog_template, platform::DialogEvents& events) override {
    return std::make_unique<FakeDialogHost>(dialog_template, events);
  }
  std::string DesktopFolder() const override { return desktop_folder_; }

 private:
  std::string desktop_folder_;
};

}  // namespace fake_backend
