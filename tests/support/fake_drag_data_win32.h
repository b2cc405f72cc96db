/*
 * Answers a drop target's questions about dragged data from a map that the constructor fills and
 * nothing changes afterwards. QueryGetData tells whether a format is there, and GetData hands out
 * its bytes. The other data calls report that they are not implemented, the advise calls that they
 * are not supported.
 */
#pragma once

#include <windows.h>

#include <objidl.h>

#include <cstring>
#include <map>
#include <string>

#include "backends/win32/com_object.h"

namespace testing_support {

// A drag source's data in global memory, by registered format name, served
// as the system's drop target hands it over.
class FakeDragData : public platform::win32::ComObject<IDataObject> {
 public:
  explicit FakeDragData(const std::map<std::string, std::string>& formats) {
    for (const auto& [name, bytes] : formats) {
      // Registering a name again gives the same number, so code that registers the same format
      // name asks with the key stored here.
      formats_[static_cast<CLIPFORMAT>(::RegisterClipboardFormatA(name.c_str()))] = bytes;
    }
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    *object = iid == IID_IUnknown || iid == IID_IDataObject ? this : nullptr;
    if (*object == nullptr) return E_NOINTERFACE;
    // The pointer handed out carries a reference of its own, which the caller releases.
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* request, STGMEDIUM* medium) override {
    const auto found = formats_.find(request->cfFormat);
    // tymed is a set of flags: a request for TYMED_HGLOBAL | TYMED_ISTREAM is served too.
    if (found == formats_.end() || !(request->tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
    // New memory for each call: the null last member of the medium leaves it to the receiver to
    // free, while formats_ keeps its bytes for the next request.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, found->second.size());
    std::memcpy(::GlobalLock(memory), found->second.data(), found->second.size());
    ::GlobalUnlock(memory);
    *medium = STGMEDIUM{TYMED_HGLOBAL, {}, nullptr};
    medium->hGlobal = memory;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* request) override {
    return formats_.count(request->cfFormat) != 0 ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  std::map<CLIPFORMAT, std::string> formats_;
};

}  // namespace testing_support
