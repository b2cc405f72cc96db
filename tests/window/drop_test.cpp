/*
 * Drags links, text and files onto the window and checks what becomes of the slots, the message
 * boxes and the settings file. A drop on an edit either fills that edit's slot from a link or
 * inserts plain text, while a file dropped beside the slots is read as bookmarks. DropTest runs a
 * whole drag in one call, including the messages posted by it, so a box the drop raises opens
 * inside that call and its answer has to be queued before. SlotIconTest builds on it and reads the
 * stored icons back once a close has written them.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "links/dropped_data.h"
#include "os/profile.h"
#include "res/resource_ids.h"
#include "support/utf16_text.h"
#include "support/window_texts.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing::HasSubstr;
using testing::Not;
using testing_support::WriteBytes;

// Three anchors, of which two are web links. The place: one in the middle has to be passed over
// without using up a slot.
constexpr char kBookmarks[] =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
    "<DT><A HREF=\"https://a.example/\">A &amp; B</A>\n"
    "<DT><A HREF=\"place:sort=8\">Most Visited</A>\n"
    "<DT><A HREF=\"https://c.example/\">C</A>\n</DL>\n";

constexpr char kTextFormat[] = "text/plain";

// A drag as a browser offers a link: its URL and title as UTF-16 in
// text/x-moz-url, the URL alone in text/uri-list and text/plain.
platform::DropData LinkDrag(std::u16string_view url, std::u16string_view title) {
  const std::u16string moz_url = std::u16string(url) + u"\n" + std::u16string(title);
  return {{std::string(orlenta::kMozUrlFormat), testing_support::Utf16(moz_url)},
          {std::string(orlenta::kUriListFormat), testing_support::Utf8(url)},
          {kTextFormat, testing_support::Utf8(url)}};
}

// The one box a drop ends with.
std::vector<Box> Boxes(std::string text, UINT icon) { return {{std::move(text), kCaption, icon}}; }

// A file manager's drag of one file: its URI, the path being plain ASCII.
platform::DropData FileDrag(const std::string& path) {
  return {{std::string(orlenta::kUriListFormat), "file://" + path + "\r\n"}};
}

class DropTest : public WindowTest {
 protected:
  // A whole drag onto the control (0: the window), dropped there: whether the
  // drop was taken. The dialog sees the drop once the drag source is done.
  bool Drop(int id, const platform::DropData& data) {
    // True says only that the window accepted the data. A script link or an unreadable file is
    // accepted as well and turned down afterwards with a box.
    const bool taken = Host().DragAndDrop(id, data);
    // The drop is handled in a posted message. Without this step the checks would look at the
    // window before anything had changed.
    Host().DeliverPosted();
    return taken;
  }

  std::string Text(int id) { return Host().GetText(id); }

  // Beside the slots: the window, right of the tab control.
  bool DropBesideTheSlots(const platform::DropData& data) { return Drop(0, data); }
};

TEST_F(DropTest, ALinkOnAUrlEditFillsItsSlotAndWaitsForTheNextSaveOfTheLinkGroup) {
  WriteSettings(PageFolderSettings());
  ASSERT_TRUE(Open());
  const platform::DropData link = LinkDrag(u"https://例え.jp/天気", u"東京の天気");

  EXPECT_TRUE(Drop(ids::UrlEditId(4), link));

  EXPECT_EQ(Text(ids::UrlEditId(4)), "https://例え.jp/天気");
  EXPECT_EQ(Text(ids::NameEditId(4)), "東京の天気");
  // The edits have changed but the file has not: a drop alone saves nothing.
  EXPECT_THAT(SettingsText(), Not(HasSubstr("例え")));
  // Leaving the link page saves its group, which is what brings the dropped link into the file.
  ClickTab(1);
  EXPECT_THAT(SettingsText(), HasSubstr("URL-4=https://例え.jp/天気"));
  EXPECT_THAT(SettingsText(), HasSubstr("NAME-4=東京の天気"));
}

TEST_F(DropTest, ALinkOnANameEditFillsTheSameSlotAndKeepsANameItHas) {
  ASSERT_TRUE(Open());
  const std::string name_1 = Text(ids::NameEditId(1));
  // The slot has to start with a name, or finding it unchanged at the end would prove nothing.
  ASSERT_FALSE(name_1.empty());
  const platform::DropData link = LinkDrag(u"https://new.example/", u"A title");

  EXPECT_TRUE(Drop(ids::NameEditId(1), link));

  EXPECT_EQ(Text(ids::UrlEditId(1)), "https://new.example/");
  EXPECT_EQ(Text(ids::NameEditId(1)), name_1);
}

TEST_F(DropTest, PlainTextOnAnEditIsInsertedAsText) {
  ASSERT_TRUE(Open());
  const platform::DropData text = {{kTextFormat, "ただの文字"}};

  EXPECT_TRUE(Drop(ids::UrlEditId(5), text));

  EXPECT_EQ(Text(ids::UrlEditId(5)), "ただの文字");
  // Text that is no link goes into the edit under the pointer alone; the slot's name is not
  // touched.
  EXPECT_EQ(Text(ids::NameEditId(5)), "");
}

// The link sits inside the HTML of a selection and not in a link format, so the plain text is what
// goes in.
TEST_F(DropTest, ADraggedSelectionHoldingLinksIsInsertedAsText) {
  ASSERT_TRUE(Open());
  const platform::DropData selection = {
      {std::string(orlenta::kHtmlFormat), "<p>See <a href=\"https://a.example/\">A</a></p>"},
      {kTextFormat, "See A"}};

  EXPECT_TRUE(Drop(ids::UrlEditId(5), selection));

  EXPECT_EQ(Text(ids::UrlEditId(5)), "See A");
  EXPECT_EQ(Text(ids::NameEditId(5)), "");
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(DropTest, AScriptLinkGetsAWarningAndLeavesItsSlotAsItWas) {
  ASSERT_TRUE(Open());
  const std::string url_1 = Text(ids::UrlEditId(1));
  const std::string name_1 = Text(ids::NameEditId(1));
  const platform::DropData link = LinkDrag(u"javascript:alert(document.cookie)", u"Bookmarklet");
  ui_.Answer({IDOK});

  // The drop is taken all the same: the refusal comes with the box, after the drag has ended.
  EXPECT_TRUE(Drop(ids::UrlEditId(1), link));

  EXPECT_EQ(ui_.boxes(),
            Boxes("スクリプトを実行するリンク（javascript:、vbscript:、data:）は設定できません。",
                  MB_ICONEXCLAMATION));
  EXPECT_EQ(Text(ids::UrlEditId(1)), url_1);
  EXPECT_EQ(Text(ids::NameEditId(1)), name_1);
}

TEST_F(DropTest, ALinkBesideTheSlotsIsNotTaken) {
  ASSERT_TRUE(Open());
  const platform::DropData link = LinkDrag(u"https://new.example/", u"A title");

  // Outside the edits there is no slot to tell where a single link should go; a bookmarks file
  // needs none, as it fills the empty ones.
  EXPECT_FALSE(DropBesideTheSlots(link));
}

TEST_F(DropTest, ABookmarksFileBesideTheSlotsFillsTheEmptyOnesAndReports) {
  WriteSettings(PageFolderSettings());
  WriteBytes(dir_.File("bookmarks.html"), kBookmarks);
  ASSERT_TRUE(Open());
  const platform::DropData file = FileDrag(dir_.File("bookmarks.html"));
  ui_.Answer({IDOK});

  EXPECT_TRUE(DropBesideTheSlots(file));

  // The place: anchor is in neither number: two links added, none left over for want of room.
  EXPECT_EQ(ui_.boxes(), Boxes("2件のリンクを追加しました。0件は空きがないため追加していません。",
                               MB_ICONINFORMATION));
  // Slot 1 is passed over, so the first bookmark lands in slot 2 and the second in slot 3. Slot 4
  // staying empty shows that nothing was made of the place: anchor.
  EXPECT_EQ(Text(ids::UrlEditId(2)), "https://a.example/");
  // The name is the page's HTML: the title shows on the page as it was.
  EXPECT_EQ(Text(ids::NameEditId(2)), "A &amp; B");
  EXPECT_EQ(Text(ids::UrlEditId(3)), "https://c.example/");
  EXPECT_EQ(Text(ids::UrlEditId(4)), "");
}

TEST_F(DropTest, AnyOtherFileBesideTheSlotsGetsAWarningAndChangesNothing) {
  // Holds a link, yet is an ordinary page and not a bookmarks export.
  WriteBytes(dir_.File("page.html"), "<html><a href=\"x\">x</a></html>");
  ASSERT_TRUE(Open());
  const platform::DropData file = FileDrag(dir_.File("page.html"));
  ui_.Answer({IDOK});

  EXPECT_TRUE(DropBesideTheSlots(file));

  EXPECT_EQ(ui_.boxes(), Boxes(dir_.File("page.html") +
                                   " はブックマークのファイルとして読めませんでした。\n"
                                   "ブラウザから書き出したブックマークのファイルをドロップし"
                                   "てください。",
                               MB_ICONEXCLAMATION));
  EXPECT_EQ(Text(ids::UrlEditId(2)), "");
}

TEST_F(DropTest, AFolderBesideTheSlotsGetsTheStopBoxOfItsFileError) {
  ASSERT_TRUE(Open());
  const platform::DropData folder = FileDrag(dir_.path().string());
  ui_.Answer({IDOK});

  EXPECT_TRUE(DropBesideTheSlots(folder));

  // A path that cannot be read as a file is reported with the file error and the stop icon, unlike
  // a readable file with the wrong contents, which gets the exclamation mark.
  EXPECT_EQ(ui_.boxes(), Boxes(dir_.path().string() + " へのｱｸｾｽは拒否されました。", MB_ICONSTOP));
}

TEST_F(DropTest, TheDetailPageTakesNoDrop) {
  WriteBytes(dir_.File("bookmarks.html"), kBookmarks);
  ASSERT_TRUE(Open());
  ClickTab(1);
  // The very file the link page would import, so the refusal comes from the page shown and not
  // from the data.
  const platform::DropData file = FileDrag(dir_.File("bookmarks.html"));

  EXPECT_FALSE(DropBesideTheSlots(file));
  EXPECT_TRUE(ui_.boxes().empty());
}

// The slots' icons: kept for as long as the slot keeps the URL it came with.
namespace icons {

constexpr char kPicture[] =
    "data:image/"
    "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/"
    "pLvAAAAAElFTkSuQmCC";
// Returned when the key is missing, which tells a removed icon from one stored as an empty value.
constexpr char kNone[] = "(no key)";

class SlotIconTest : public DropTest {
 protected:
  // Slot 2 holds a link with a stored icon.
  void OpenWithAnIconInSlot2() {
    WriteSettings(PageFolderSettings() +
                  "[KOBARRA ORLENTA-ADDRESS]\r\nURL-2=https://a.example/\r\n"
                  "[KOBARRA ORLENTA-ICONS]\r\nICON-2=" +
                  kPicture + "\r\n");
    // A failed assertion leaves only this helper, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(Open());
  }

  // Opens the settings file anew at each call and so sees only what has been written: call it
  // after the close.
  std::string StoredIcon(int slot) const {
    return platform::ProfileFile(app_.m_pszProfileName)
        .GetProfileString("KOBARRA ORLENTA-ICONS", "ICON-" + std::to_string(slot), kNone);
  }
};

TEST_F(SlotIconTest, AStoredIconStaysWhileItsSlotKeepsItsUrl) {
  ASSERT_NO_FATAL_FAILURE(OpenWithAnIconInSlot2());
  // A new name changes the slot but not its URL, and the icon hangs on the URL alone.
  TypeInto(ids::NameEditId(2), "A");

  Host().RequestClose();

  EXPECT_EQ(StoredIcon(2), kPicture);
}

TEST_F(SlotIconTest, ATypedUrlTakesTheSlotsIconAway) {
  ASSERT_NO_FATAL_FAILURE(OpenWithAnIconInSlot2());
  Host().SetText(ids::UrlEditId(2), "https://b.example/");

  Host().RequestClose();

  EXPECT_EQ(StoredIcon(2), kNone);
}

TEST_F(SlotIconTest, ADroppedLinkWithoutAnIconTakesTheSlotsIconAway) {
  ASSERT_NO_FATAL_FAILURE(OpenWithAnIconInSlot2());

  // The drag brings no picture of its own. Were the old one kept, the new link would show the icon
  // of the page it replaced.
  EXPECT_TRUE(Drop(ids::UrlEditId(2), LinkDrag(u"https://b.example/", u"B")));
  Host().RequestClose();

  EXPECT_EQ(StoredIcon(2), kNone);
}

// Only a picture is kept; the file's other icon is no picture.
TEST_F(SlotIconTest, AnImportKeepsEachBookmarksPictureIcon) {
  WriteSettings(PageFolderSettings());
  WriteBytes(dir_.File("bookmarks.html"),
             std::string("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                         "<DT><A HREF=\"https://a.example/\" ICON=\"") +
                 kPicture +
                 "\">A</A>\n"
                 "<DT><A HREF=\"https://b.example/\" ICON=\"javascript:alert(1)\">B</A>\n"
                 "</DL>\n");
  ASSERT_TRUE(Open());
  ui_.Answer({IDOK});

  EXPECT_TRUE(DropBesideTheSlots(FileDrag(dir_.File("bookmarks.html"))));
  Host().RequestClose();

  EXPECT_EQ(StoredIcon(2), kPicture);
  // The second bookmark goes to slot 3, and its script in place of a picture leaves no key there.
  EXPECT_EQ(StoredIcon(3), kNone);
}

}  // namespace icons

}  // namespace
}  // namespace window_test
