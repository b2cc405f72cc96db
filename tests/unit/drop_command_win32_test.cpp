// Drops on the link page of the Windows window: what a drag carries is UTF-8
// and names files by "file:" URIs; the edits and the file functions take
// code page 932, the boxes UTF-8 as the literals here are. What the drag
// carries is spelled in UTF-16 and in percent-escapes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/win32/win32_backend.h"
#include "framework/dialog_host.h"
#include "framework/win_app.h"
#include "os/program_text.h"
#include "res/resource_ids.h"
#include "support/ansi_files_win32.h"
#include "support/desktop_turn_win32.h"
#include "support/temp_dir.h"
#include "support/utf16_text.h"
#include "types/dialog_template.h"
#include "types/drop_data.h"
#include "window/page_builder_dlg.h"

namespace {

namespace ids = orlenta::res;

// A text as the edits and the file functions hold it.
std::string Ansi(std::string_view utf8) { return platform::ProgramTextOf(utf8); }
using testing_support::DesktopTurn;
using testing_support::Utf16;
using testing_support::WriteBytesA;

// The system's windows with every box recorded and answered OK. It keeps
// what the dialog's window reports to, where the host hands on drops.
class RecordingBackend : public platform::win32::Win32Backend {
 public:
  std::unique_ptr<platform::DialogHost> CreateDialogHost(
      const platform::DialogTemplate& dialog_template, platform::DialogEvents& events) override {
    dialog_events = &events;
    return Win32Backend::CreateDialogHost(dialog_template, events);
  }
  int MessageBox(platform::DialogHost* /*owner*/, std::string_view text,
                 std::string_view /*caption*/, UINT /*flags*/) override {
    boxes.emplace_back(text);
    return IDOK;
  }

  platform::DialogEvents* dialog_events = nullptr;
  std::vector<std::string> boxes;
};

class DropCommandTest : public testing::Test {
 protected:
  DropCommandTest() {
    app_.m_pszProfileName = dir_.File("orlenta.ini");
    app_.m_pszAppName = "orlenta";
    app_.SetBackend(backend_);
    app_.m_pMainWnd = &dialog_;
  }

  void SetUp() override {
    ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
    ASSERT_TRUE(WriteBytesA(app_.m_pszProfileName,
                            "[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + dir_.File("") +
                                "\r\n[KOBARRA ORLENTA-NICKNAME]\r\nNAME-1=" + Ansi("表示") +
                                "\r\n"));
    ASSERT_TRUE(dialog_.Create());
    ASSERT_NE(backend_.dialog_events, nullptr);
  }

  // The test's folder holds the file; its path is ASCII.
  std::string FileUri(std::string_view escaped_name) const {
    std::string folder = dir_.path().string();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return "file:///" + folder + "/" + std::string(escaped_name);
  }

  // A drag over the control and its drop, as the host reports them.
  void Drop(int id, const platform::DropData& data) {
    platform::DialogEvents& events = *backend_.dialog_events;
    if (events.OnDragOver(id, data)) events.OnDrop(id, data);
  }

  std::string Text(int id) { return dialog_.Host().GetText(id); }

  DesktopTurn desktop_;
  testing_support::TempDir dir_;
  CWinApp app_;
  RecordingBackend backend_;
  CPageBuilderDlg dialog_{{.default_folder = dir_.File(""), .chosen = orlenta::kWindowsFolderRule}};
};

TEST_F(DropCommandTest, ABrowsersLinkFillsTheSlotWithItsUrlEscapedAndItsTitleInTheCodePage) {
  Drop(ids::UrlEditId(4), {{"text/x-moz-url", Utf16(u"https://例え.jp/天気?q=東京\n東京の天気")}});
  EXPECT_EQ(Text(ids::UrlEditId(4)),
            "https://%E4%BE%8B%E3%81%88.jp/%E5%A4%A9%E6%B0%97?q=%E6%9D%B1%E4%BA%AC");
  EXPECT_EQ(Text(ids::NameEditId(4)), Ansi("東京の天気"));
  EXPECT_TRUE(backend_.boxes.empty());
}

TEST_F(DropCommandTest, TextsTheDropDidNotChangeKeepTheirBytes) {
  Drop(ids::NameEditId(1), {{"text/x-moz-url", Utf16(u"https://a.example/\nA")}});
  EXPECT_EQ(Text(ids::UrlEditId(1)), "https://a.example/");
  EXPECT_EQ(Text(ids::NameEditId(1)), Ansi("表示"));
}

TEST_F(DropCommandTest, AShortcutNamedInJapaneseGivesItsLinkTitledByItsName) {
  ASSERT_TRUE(WriteBytesA(dir_.File(Ansi("天気.url")),
                          "[InternetShortcut]\r\nURL=https://weather.example/\r\n"));
  Drop(ids::UrlEditId(2), {{"text/uri-list", FileUri("%E5%A4%A9%E6%B0%97.url")}});
  EXPECT_EQ(Text(ids::UrlEditId(2)), "https://weather.example/");
  EXPECT_EQ(Text(ids::NameEditId(2)), Ansi("天気"));
  EXPECT_TRUE(backend_.boxes.empty());
}

TEST_F(DropCommandTest, AFileBesideTheSlotsIsNamedInTheCodePageInItsBox) {
  ASSERT_TRUE(WriteBytesA(dir_.File(Ansi("表示.html")), "<html></html>"));
  ASSERT_TRUE(WriteBytesA(dir_.File("cafe.html"), "<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
  Drop(ids::IDC_TAB, {{"text/uri-list", FileUri("%E8%A1%A8%E7%A4%BA.html")}});
  Drop(ids::IDC_TAB, {{"text/uri-list", FileUri("caf%C3%A9.html")}});
  EXPECT_EQ(backend_.boxes,
            (std::vector<std::string>{
                dir_.File("表示.html") +
                    " はブックマークのファイルとして読めませんでした。\n"
                    "ブラウザから書き出したブックマークのファイルをドロップしてください。",
                dir_.File("caf?.html") + " には無効なﾊﾟｽが含まれています。"}));
}

}  // namespace
