// A control's accessible object over a stand-in for the system's, whose
// answers the test knows: where the control's traits change them. The
// system's own object of a tab control has no tabs under Wine.
#include "backends/win32/control_accessible.h"

#include <oleacc.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::win32::AccessibleTraits;
using platform::win32::ControlAccessible;

// The system's object of a control named "tabs" whose children are named as
// given; it knows nothing else.
class SystemObject final : public platform::win32::ComObject<IAccessible> {
 public:
  // The control's own name goes in first, so a child ID serves as the index into names_ as it
  // stands: 0 (CHILDID_SELF) gives "tabs", 1 the first child.
  explicit SystemObject(std::vector<std::wstring> child_names) : names_{L"tabs"} {
    names_.insert(names_.end(), child_names.begin(), child_names.end());
  }

  // IAccessible derives from IDispatch and that from IUnknown in a single line, so the same
  // pointer answers for all three. COM wants the out pointer null when an interface is refused.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id != __uuidof(IUnknown) && id != __uuidof(IDispatch) && id != __uuidof(IAccessible)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IAccessible*>(this);
    // The pointer handed out carries a reference of its own, which the caller releases.
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // The sign is checked before lVal becomes an unsigned index. With one child names_ has two
    // entries, so IDs 0 and 1 are answered and 2 is refused.
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal >= static_cast<long>(names_.size())) {
      return E_INVALIDARG;
    }
    *name = ::SysAllocString(names_[static_cast<std::size_t>(child.lVal)].c_str());
    return S_OK;
  }
  // The control's own name is not a child. The constructor always stores it, so the count cannot
  // drop below 0.
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    *count = static_cast<long>(names_.size()) - 1;
    return S_OK;
  }

  // IAccessible is abstract, so the methods the test has no use for must still be defined before
  // an object can be made. They fail and leave their out parameters untouched.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(long*, long*, long*, long*, VARIANT) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accHitTest(long, long, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  std::vector<std::wstring> names_;  // the control's own, then its children's
};

// Asks for a name as a client would, with the child ID in a VT_I4 variant. A failed call and a
// null name both read as "(none)", which keeps them apart from a name that is there but empty.
std::wstring NameOf(IAccessible& object, long child) {
  VARIANT id{};
  id.vt = VT_I4;
  id.lVal = child;
  BSTR name = nullptr;
  if (FAILED(object.get_accName(id, &name)) || name == nullptr) return L"(none)";
  // The caller owns the BSTR, so its text is copied before the string is freed.
  std::wstring read = name;
  ::SysFreeString(name);
  return read;
}

// The tab control's texts are padded with blanks to widen its tabs, which a
// screen reader would read out.
TEST(ControlAccessibleTest, ATabControlsTabsAreNamedWithoutTheBlanksThatPadThem) {
  struct Case {
    const char* name;
    bool trims_child_names;
    std::wstring shown;
    std::wstring said;
  };
  const std::wstring link_page =
      L"\u30EA\u30F3\u30AF\u5148\u8A2D\u5B9A\u753B\u9762";  // リンク先設定画面
  // Blanks go from the two ends only: "  a b  " becomes "a b" and keeps the inner one. Four blanks
  // alone become an empty name, not "(none)". The last row turns the trait off and gets its text
  // back unchanged.
  const Case cases[] = {
      {"PaddedTab", true, L"        " + link_page + L"        ", link_page},
      {"InnerBlanksKept", true, L"  a b  ", L"a b"},
      {"OnlyBlanks", true, L"    ", L""},
      {"Unpadded", true, L"detail", L"detail"},
      {"OtherControlsChildren", false, L"  a  ", L"  a  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* system = new SystemObject({c.shown});
    auto* object = new ControlAccessible(system, nullptr,
                                         std::make_shared<const AccessibleTraits>(AccessibleTraits{
                                             .trims_child_names = c.trims_child_names}));
    // The test drops its own reference at once. The names asked for below still come from this
    // object, so the ControlAccessible has to hold a reference itself.
    system->Release();
    EXPECT_EQ(NameOf(*object, 1), c.said);
    // The control's own name and a child the system lacks stay the system's.
    EXPECT_EQ(NameOf(*object, CHILDID_SELF), L"tabs");
    // names_ holds "tabs" and c.shown here, so ID 2 is the first one past the end.
    EXPECT_EQ(NameOf(*object, 2), L"(none)");
    object->Release();
  }
}

}  // namespace
