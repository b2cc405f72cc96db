#include <gmock/gmock.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <string>
#include <vector>

#include "gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "support/window_texts.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing::HasSubstr;
using testing::Not;
using testing_support::WriteBytes;

constexpr char kBookmarks[] =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
    "<DT><A HREF=\"https://a.example/\">A &amp; B</A>\n"
    "<DT><A HREF=\"place:sort=8\">Most Visited</A>\n"
    "<DT><A HREF=\"https://c.example/\">C</A>\n</DL>\n";

// A drag as a browser offers a link: its URL and title as UTF-16 in
// text/x-moz-url, the URL alone in text/uri-list and text/plain.
void OfferLink(QMimeData& data, const QString& url, const QString& title) {
  const QString moz_url = url + "\n" + title;
  data.setData("text/x-moz-url",
               QByteArray(reinterpret_cast<const char*>(moz_url.utf16()), moz_url.size() * 2));
  data.setData("text/uri-list", url.toUtf8());
  data.setText(url);
}

// The one box a drop ends with.
std::vector<Box> Boxes(std::string text, UINT icon) { return {{std::move(text), kCaption, icon}}; }

void OfferFile(QMimeData& data, const std::string& path) {
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
}

class DropTest : public MainWindowTest {
 protected:
  // A whole drag onto the widget: it enters, moves and is dropped at `at`
  // (its centre by default). Whether the drop was taken.
  bool Drop(QWidget* target, const QMimeData& data, std::optional<QPoint> at = std::nullopt) {
    const QPointF point = at.value_or(target->rect().center());
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The dialog sees the drop once the drag source is done.
    QApplication::processEvents();
    return drop.isAccepted();
  }

  std::string Text(int id) { return ControlAs<QLineEdit>(id)->text().toStdString(); }

  // Beside the slots: the window, right of the tab control.
  bool DropBesideTheSlots(const QMimeData& data) {
    return Drop(window(), data, QPoint(window()->width() - 3, window()->height() / 2));
  }
};

TEST_F(DropTest, ALinkOnAUrlEditFillsItsSlotAndWaitsForTheNextSaveOfTheLinkGroup) {
  WriteSettings(PageFolderSettings());
  ASSERT_TRUE(Open());
  QMimeData link;
  OfferLink(link, "https://例え.jp/天気", "東京の天気");

  EXPECT_TRUE(Drop(Control(ids::UrlEditId(4)), link));

  EXPECT_EQ(Text(ids::UrlEditId(4)), "https://例え.jp/天気");
  EXPECT_EQ(Text(ids::NameEditId(4)), "東京の天気");
  EXPECT_THAT(SettingsText(), Not(HasSubstr("例え")));
  ClickTab(1);
  EXPECT_THAT(SettingsText(), HasSubstr("URL-4=https://例え.jp/天気"));
  EXPECT_THAT(SettingsText(), HasSubstr("NAME-4=東京の天気"));
}

TEST_F(DropTest, ALinkOnANameEditFillsTheSameSlotAndKeepsANameItHas) {
  ASSERT_TRUE(Open());
  const std::string name_1 = Text(ids::NameEditId(1));
  ASSERT_FALSE(name_1.empty());
  QMimeData link;
  OfferLink(link, "https://new.example/", "A title");

  EXPECT_TRUE(Drop(Control(ids::NameEditId(1)), link));

  EXPECT_EQ(Text(ids::UrlEditId(1)), "https://new.example/");
  EXPECT_EQ(Text(ids::NameEditId(1)), name_1);
}

TEST_F(DropTest, PlainTextOnAnEditIsInsertedAsText) {
  ASSERT_TRUE(Open());
  QMimeData text;
  text.setText("ただの文字");

  EXPECT_TRUE(Drop(Control(ids::UrlEditId(5)), text));

  EXPECT_EQ(Text(ids::UrlEditId(5)), "ただの文字");
  EXPECT_EQ(Text(ids::NameEditId(5)), "");
}

TEST_F(DropTest, ADraggedSelectionHoldingLinksIsInsertedAsText) {
  ASSERT_TRUE(Open());
  QMimeData selection;
  selection.setHtml("<p>See <a href=\"https://a.example/\">A</a></p>");
  selection.setText("See A");

  EXPECT_TRUE(Drop(Control(ids::UrlEditId(5)), selection));

  EXPECT_EQ(Text(ids::UrlEditId(5)), "See A");
  EXPECT_EQ(Text(ids::NameEditId(5)), "");
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(DropTest, AScriptLinkGetsAWarningAndLeavesItsSlotAsItWas) {
  ASSERT_TRUE(Open());
  const std::string url_1 = Text(ids::UrlEditId(1));
  const std::string name_1 = Text(ids::NameEditId(1));
  QMimeData link;
  OfferLink(link, "javascript:alert(document.cookie)", "Bookmarklet");
  ui_.Answer({IDOK});

  EXPECT_TRUE(Drop(Control(ids::UrlEditId(1)), link));

  EXPECT_EQ(ui_.boxes(),
            Boxes("スクリプトを実行するリンク（javascript:、vbscript:、data:）は設定できません。",
                  MB_ICONEXCLAMATION));
  EXPECT_EQ(Text(ids::UrlEditId(1)), url_1);
  EXPECT_EQ(Text(ids::NameEditId(1)), name_1);
}

TEST_F(DropTest, ALinkBesideTheSlotsIsNotTaken) {
  ASSERT_TRUE(Open());
  QMimeData link;
  OfferLink(link, "https://new.example/", "A title");

  EXPECT_FALSE(DropBesideTheSlots(link));
}

TEST_F(DropTest, ABookmarksFileBesideTheSlotsFillsTheEmptyOnesAndReports) {
  WriteSettings(PageFolderSettings());
  WriteBytes(dir_.File("bookmarks.html"), kBookmarks);
  ASSERT_TRUE(Open());
  QMimeData file;
  OfferFile(file, dir_.File("bookmarks.html"));
  ui_.Answer({IDOK});

  EXPECT_TRUE(DropBesideTheSlots(file));

  EXPECT_EQ(ui_.boxes(), Boxes("2件のリンクを追加しました。0件は空きがないため追加していません。",
                               MB_ICONINFORMATION));
  EXPECT_EQ(Text(ids::UrlEditId(2)), "https://a.example/");
  // The name is the page's HTML: the title shows on the page as it was.
  EXPECT_EQ(Text(ids::NameEditId(2)), "A &amp; B");
  EXPECT_EQ(Text(ids::UrlEditId(3)), "https://c.example/");
  EXPECT_EQ(Text(ids::UrlEditId(4)), "");
}

TEST_F(DropTest, AnyOtherFileBesideTheSlotsGetsAWarningAndChangesNothing) {
  WriteBytes(dir_.File("page.html"), "<html><a href=\"x\">x</a></html>");
  ASSERT_TRUE(Open());
  QMimeData file;
  OfferFile(file, dir_.File("page.html"));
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
  QMimeData folder;
  OfferFile(folder, dir_.path().string());
  ui_.Answer({IDOK});

  EXPECT_TRUE(DropBesideTheSlots(folder));

  EXPECT_EQ(ui_.boxes(), Boxes(dir_.path().string() + " へのｱｸｾｽは拒否されました。", MB_ICONSTOP));
}

TEST_F(DropTest, TheDetailPageTakesNoDrop) {
  WriteBytes(dir_.File("bookmarks.html"), kBookmarks);
  ASSERT_TRUE(Open());
  ClickTab(1);
  QMimeData file;
  OfferFile(file, dir_.File("bookmarks.html"));

  EXPECT_FALSE(DropBesideTheSlots(file));
  EXPECT_TRUE(ui_.boxes().empty());
}

}  // namespace
}  // namespace window_test
