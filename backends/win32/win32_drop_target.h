#pragma once

#include <windows.h>

#include <oleidl.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/win32/com_object.h"
#include "framework/dialog_host.h"

namespace platform::win32 {

// Offers the dialog the drags over its window that carry one of its
// formats, with the ID of the edit under the pointer, or 0 beside the edits.
// The drop reaches the dialog after the drag source has been told it is
// done, so that a box the dialog shows then keeps no drag source waiting:
// the dialog window is sent kDeliverDrop for it.
class Win32DropTarget final : public ComObject<IDropTarget> {
 public:
  static constexpr UINT kDeliverDrop = WM_APP + 1;

  Win32DropTarget(HWND dialog, DialogEvents& events, std::vector<std::string> formats);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                 DWORD* effect) override;

  // Hands the drop taken last to the dialog, once.
  void DeliverDrop();

 private:
  ~Win32DropTarget() override = default;

  // A drop the dialog took, and where.
  struct TakenDrop {
    int at;
    DropData data;
  };

  // The edit under a point of the screen, or 0.
  int ControlAt(POINTL point) const;
  // Whether the dialog takes the drag at that point, asked again only when
  // the pointer reaches another control.
  DWORD EffectAt(POINTL point);

  HWND dialog_;
  DialogEvents& events_;
  const std::vector<std::string> formats_;
  DropData data_;
  std::optional<int> asked_at_;
  bool taken_ = false;
  std::optional<TakenDrop> dropped_;
};

}  // namespace platform::win32
