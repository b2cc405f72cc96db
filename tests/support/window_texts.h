#pragma once

#include <string>

#include "fake_backend/modal_script.h"

namespace window_test {

inline constexpr char kCaption[] = "orlenta";

inline Box ConfirmationBox() {
  return {"上記の設定で指定フォルダに\nＨＴＭＬファイルを製作します。", kCaption, 0x124};
}
// MB_OK names no icon, so the box gets the exclamation icon.
inline Box CompletionBox() { return {"製作しました！！", kCaption, 0x30}; }
inline Box NotAnIntegerBox() { return {"整数を入力してください。", kCaption, 0x30}; }
// The stop box of a page path with an invalid folder.
inline Box BadPathBox(const std::string& page_path) {
  return {page_path + " には無効なﾊﾟｽが含まれています。", kCaption, 0x10};
}

}  // namespace window_test
