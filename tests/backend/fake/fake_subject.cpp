/*
 * Answers the backend contract from memory: the user's actions become direct calls on the fake
 * host. Keys and tab clicks deliver the work they post before they return, while an accepted drop
 * stays posted until Settle runs it.
 */
#include "backend/backend_subject.h"
#include "fake_backend/fake_backend.h"

namespace backend_contract {
namespace {

using fake_backend::FakeDialogHost;

// Unchecked downcast: the host must be one that a FakeBackend created.
FakeDialogHost& Fake(platform::DialogHost& host) { return static_cast<FakeDialogHost&>(host); }

class FakeSubject : public BackendSubject {
 public:
  platform::Backend& backend() override { return backend_; }
  void Settle(platform::DialogHost& host) override { Fake(host).DeliverPosted(); }
  int FocusedControl(platform::DialogHost& host) override { return Fake(host).Focused(); }
  void PressTab(platform::DialogHost& host) override { Fake(host).Press(VK_TAB); }
  void ClickTab(platform::DialogHost& host, int id, int index) override {
    Fake(host).SelectTab(id, index);
  }
  void DragAndDrop(platform::DialogHost& host, int id, const platform::DropData& offered) override {
    Fake(host).DragAndDrop(id, offered);
  }
  ModalSeen ShowOwnedBox(platform::DialogHost& host) override {
    // The answer must be in the script before the box asks for it, and the owner is read back only
    // after the call.
    backend_.Answer({IDOK});
    const int answer = backend_.MessageBox(&host, "contract", "orlenta", MB_OK);
    // A fake box is a call: no action of the user reaches a window while it
    // runs.
    return {answer, backend_.owners().back() == &host, true};
  }
  bool EditsTakeDroppedText() const override { return true; }

 private:
  fake_backend::FakeBackend backend_;
};

}  // namespace

std::unique_ptr<BackendSubject> MakeSubject() { return std::make_unique<FakeSubject>(); }

}  // namespace backend_contract
