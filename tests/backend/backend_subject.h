#pragma once

#include <memory>

#include "framework/backend.h"

namespace backend_contract {

// What a box showed to the user while it ran.
struct ModalSeen {
  int answer = 0;
  // Owned by the window of the host it was given.
  bool owned_by_the_window = false;
  // The owner took no input while the box ran.
  bool owner_blocked = false;
};

// One backend under the contract of the seam, and what the tests need beyond
// the seam: the user at its windows and the window system's own state. Each
// contract executable links one subject (fake_subject.cpp, qt_subject.cpp,
// win32_subject.cpp).
class BackendSubject {
 public:
  virtual ~BackendSubject() = default;

  virtual platform::Backend& backend() = 0;
  // The window system idle: what it has posted is delivered.
  virtual void Settle(platform::DialogHost& host) = 0;
  // The control of the host's window that has the keyboard focus; 0: none.
  virtual int FocusedControl(platform::DialogHost& host) = 0;
  // The user presses Tab where the focus is.
  virtual void PressTab(platform::DialogHost& host) = 0;
  // The user clicks tab `index` of tab control `id`.
  virtual void ClickTab(platform::DialogHost& host, int id, int index) = 0;
  // A drag source drags `offered` over control `id` and drops it there;
  // returns once the source has been told the drag is done.
  virtual void DragAndDrop(platform::DialogHost& host, int id,
                           const platform::DropData& offered) = 0;
  // Shows an OK box owned by the host, looks at it while it runs, and
  // answers it with OK.
  virtual ModalSeen ShowOwnedBox(platform::DialogHost& host) = 0;
  // Whether an edit takes a plain-text drag that the dialog leaves to it.
  virtual bool EditsTakeDroppedText() const = 0;
};

std::unique_ptr<BackendSubject> MakeSubject();

}  // namespace backend_contract
