#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QUrl>
#include <string>
#include <utility>
#include <vector>

#include "build_config.h"
#include "gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "support/case_name.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

constexpr QRgb kField = qRgb(192, 192, 192);
constexpr QRgb kNormalText = qRgb(0, 0, 255);
constexpr QRgb kHoverText = qRgb(136, 255, 255);

int CountOf(const QImage& picture, QRgb color) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == color ? 1 : 0;
  }
  return count;
}

// The box of the grey field behind the text in a picture of a label.
QRect FieldIn(const QImage& picture) {
  QRect field;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == kField) field |= QRect(x, y, 1, 1);
    }
  }
  return field;
}

std::string MailTarget() {
  return std::string("mailto:") + orlenta::build::kMailAddress +
         "?subject=" + QUrl::toPercentEncoding(orlenta::build::kMailSubject).toStdString();
}

// Counts the paints of a whole label. The two labels overlap by two rows, so
// repainting one also paints that strip of the other; that is no repaint of it.
class RepaintCounter : public QObject {
 public:
  explicit RepaintCounter(QWidget* label) : label_(label) { label_->installEventFilter(this); }

  int Take() { return std::exchange(count_, 0); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint &&
        static_cast<QPaintEvent*>(event)->rect() == label_->rect()) {
      ++count_;
    }
    return false;
  }

  QWidget* label_;
  int count_ = 0;
};

// Where the pointer goes: on a label's text, or in the version panel's margin,
// above both labels, where the pointer reaches the window on either page.
enum class Spot { kHomeText, kHomeTextToo, kMailText, kMailTextToo, kAway, kAwayToo, kAwayThree };

class LinkLabelsTest : public MainWindowTest {
 protected:
  LinkLabelsTest() { ParkPointer(); }
  void TearDown() override {
    ParkPointer();
    MainWindowTest::TearDown();
  }

  // The pointer is shared by every window of the process: put it where no
  // window is, so that no test starts with it over a label.
  static void ParkPointer() {
    QCursor::setPos(0, 0);
    Settle();
  }
  // Delivers the pointer's movement, then the repaints it asked for.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
  }

  QImage Picture(int label) { return Control(label)->grab().toImage(); }
  // The field as drawn in the normal look, in the window's coordinates: the
  // box the text takes, cut off at the label's edges.
  QRect FieldInWindow(int label) {
    return FieldIn(Picture(label)).translated(Control(label)->pos());
  }

  // Opens the detail page, after moving the pointer over the link page along
  // `path`, and measures the texts with the pointer off them.
  void OpenOnTheDetailPage(const std::vector<Spot>& path = {}) {
    ASSERT_TRUE(Open());
    for (const Spot spot : path) {
      ASSERT_EQ(qobject_cast<QLineEdit*>(window()->childAt(PointAt(spot))), nullptr);
      PointerTo(spot);
    }
    ClickTab(1);
    home_field_ = FieldInWindow(ids::IDC_HOME_PAGE_LABEL);
    mail_field_ = FieldInWindow(ids::IDC_MAIL_LABEL);
    ASSERT_FALSE(home_field_.isEmpty());
    ASSERT_FALSE(mail_field_.isEmpty());
    ASSERT_LT(PointAt(Spot::kAwayThree).y(), home_field_.top());
  }

  QPoint PointAt(Spot spot) const {
    switch (spot) {
      case Spot::kHomeText:
        return home_field_.center();
      case Spot::kHomeTextToo:
        return home_field_.center() + QPoint(2, 1);
      case Spot::kMailText:
        return mail_field_.center();
      case Spot::kMailTextToo:
        return mail_field_.center() + QPoint(2, 1);
      case Spot::kAway:
        return {18, 300};
      case Spot::kAwayToo:
        return {18, 304};
      case Spot::kAwayThree:
        return {18, 308};
    }
    return {};
  }

  // Moves the pointer as the user does: the window system then delivers the
  // movement to what lies under it.
  void PointerTo(QPoint client) {
    QCursor::setPos(window()->mapToGlobal(client));
    Settle();
  }
  void PointerTo(Spot spot) { PointerTo(PointAt(spot)); }
  void ClickAt(QPoint client) {
    PointerTo(client);
    QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, client);
  }

  QRect home_field_;
  QRect mail_field_;
};

struct Label {
  const char* name;
  int id;
  Spot text;
};

const Label kLabels[] = {
    {"HomePage", ids::IDC_HOME_PAGE_LABEL, Spot::kHomeText},
    {"Mail", ids::IDC_MAIL_LABEL, Spot::kMailText},
};

class LabelLookTest : public LinkLabelsTest, public testing::WithParamInterface<Label> {};

TEST_P(LabelLookTest, BlueOnGreyAndLightCyanWhileThePointerIsOnTheText) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  const QImage normal = Picture(GetParam().id);

  PointerTo(GetParam().text);
  const QImage hover = Picture(GetParam().id);

  EXPECT_GT(CountOf(normal, kNormalText), 0);
  EXPECT_EQ(CountOf(normal, kHoverText), 0);
  EXPECT_GT(CountOf(hover, kHoverText), 0);
  EXPECT_EQ(CountOf(hover, kNormalText), 0);
  EXPECT_GT(CountOf(hover, kField), 0);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelLookTest, testing::ValuesIn(kLabels), CaseName());

class FocusFrameTest : public LinkLabelsTest, public testing::WithParamInterface<Label> {};

// Reached by Tab, the label shows the style's focus frame around its text,
// nowhere else, and loses it with the focus.
TEST_P(FocusFrameTest, ShowsAroundTheTextWhileTheLabelHasTheKeyboardFocus) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  QWidget* label = Control(GetParam().id);
  const QImage unfocused = Picture(GetParam().id);
  const QRect field = FieldIn(unfocused);

  for (int press = 0; press < 20 && QApplication::focusWidget() != label; ++press) {
    Press(Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), label);
  const QImage focused = Picture(GetParam().id);
  Press(Qt::Key_Tab);
  Settle();
  const QImage left = Picture(GetParam().id);

  const QRect around = field.adjusted(-4, -4, 4, 4);
  int changed = 0;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      ++changed;
      EXPECT_TRUE(around.contains(x, y)) << x << "," << y;
    }
  }
  EXPECT_GT(changed, 0) << "no focus frame was drawn";
  EXPECT_EQ(left, unfocused);
}

INSTANTIATE_TEST_SUITE_P(Labels, FocusFrameTest, testing::ValuesIn(kLabels), CaseName());

TEST_F(LinkLabelsTest, HoverLookMovesTheFieldOnePixelUpAndLeft) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  const QRect normal = FieldIn(Picture(ids::IDC_HOME_PAGE_LABEL));
  ASSERT_GT(normal.left(), 0) << "the text must fit its label for the shift to show";
  ASSERT_GT(normal.top(), 0);

  PointerTo(Spot::kHomeText);

  EXPECT_EQ(FieldIn(Picture(ids::IDC_HOME_PAGE_LABEL)), normal.translated(-1, -1));
}

// A point near the corners of the home-page text, and whether a drawing with
// the pointer there takes the hover look: the hot rectangle stays where the
// normal look draws.
struct Corner {
  const char* name;
  QPoint (*at)(const QRect& field);
  bool hover;
};

const Corner kCorners[] = {
    {"TopLeft", [](const QRect& field) { return field.topLeft(); }, true},
    {"BottomRight", [](const QRect& field) { return field.bottomRight(); }, true},
    {"AboveLeftInTheHoverDrawing",
     [](const QRect& field) { return field.topLeft() - QPoint(1, 1); }, false},
    {"RightOfTheText", [](const QRect& field) { return field.bottomRight() + QPoint(1, 0); },
     false},
    {"BelowTheText", [](const QRect& field) { return field.bottomLeft() + QPoint(0, 1); }, false},
};

class HotRectangleTest : public LinkLabelsTest, public testing::WithParamInterface<Corner> {};

TEST_P(HotRectangleTest, IsTheTextBoxOfTheNormalLook) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());

  PointerTo(GetParam().at(home_field_));

  const QImage picture = Picture(ids::IDC_HOME_PAGE_LABEL);
  EXPECT_EQ(CountOf(picture, kHoverText) > 0, GetParam().hover);
  EXPECT_EQ(CountOf(picture, kNormalText) > 0, !GetParam().hover);
}

INSTANTIATE_TEST_SUITE_P(Corners, HotRectangleTest, testing::ValuesIn(kCorners), CaseName());

// Where the pointer goes on the detail page, and whether it ends as the hand.
struct CursorCase {
  const char* name;
  std::vector<Spot> path;
  bool hand;
};

const CursorCase kCursorCases[] = {
    {"OnHomePageText", {Spot::kHomeText}, true},
    {"OnMailText", {Spot::kMailText}, true},
    {"OffTheTextAgain", {Spot::kHomeText, Spot::kAway}, false},
    {"FromOneTextToTheOther", {Spot::kMailText, Spot::kHomeText}, true},
};

class CursorTest : public LinkLabelsTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, IsTheHandOnlyOverALabelText) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());

  for (const Spot spot : GetParam().path) PointerTo(spot);

  const QCursor cursor = window()->cursor();
  if (GetParam().hand) {
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 4));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
  } else {
    EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, CursorTest, testing::ValuesIn(kCursorCases), CaseName());

// A control of the detail page that takes the pointer itself, and the cursor
// it shows.
struct OwnCursor {
  const char* name;
  int id;  // the tab control stands for its tab row
  Qt::CursorShape shape;
};

const OwnCursor kOwnCursors[] = {
    {"GenerateButton", ids::IDC_GENERATE, Qt::ArrowCursor},
    {"FontButton", ids::IDC_FONT_BUTTON, Qt::ArrowCursor},
    {"ColourButton", ids::IDC_HOVER_BUTTON, Qt::ArrowCursor},
    {"StyleSheetCheckBox", ids::IDC_STYLE_CHECK, Qt::ArrowCursor},
    {"SizeSpinner", ids::IDC_SIZE_SPIN, Qt::ArrowCursor},
    {"TabRow", ids::IDC_TAB, Qt::ArrowCursor},
    {"OutputFolderEdit", ids::IDC_FOLDER_EDIT, Qt::IBeamCursor},
    {"ColourCodeEdit", ids::IDC_HOVER_CODE, Qt::IBeamCursor},
};

class OwnCursorTest : public LinkLabelsTest, public testing::WithParamInterface<OwnCursor> {};

TEST_P(OwnCursorTest, ShowsOverTheControlReachedStraightFromALabelText) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  QWidget* control = GetParam().id == ids::IDC_TAB ? TabBar() : Control(GetParam().id);
  const QPoint on_control =
      control->mapTo(window(), GetParam().id == ids::IDC_TAB ? TabBar()->tabRect(0).center()
                                                             : control->rect().center());
  ASSERT_EQ(window()->childAt(on_control), control);
  PointerTo(Spot::kHomeText);
  ASSERT_EQ(window()->cursor().shape(), Qt::BitmapCursor);

  PointerTo(on_control);

  EXPECT_EQ(control->cursor().shape(), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(Controls, OwnCursorTest, testing::ValuesIn(kOwnCursors), CaseName());

// Where a click lands and what it opens.
struct ClickCase {
  const char* name;
  Spot spot;
  std::vector<std::string> opened;
};

const ClickCase kClickCases[] = {
    {"OnHomePageText", Spot::kHomeText, {orlenta::build::kHomePageUrl}},
    {"OnMailText", Spot::kMailText, {MailTarget()}},
    {"OffTheTexts", Spot::kAway, {}},
};

class ClickTest : public LinkLabelsTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, OpensTheTargetOfTheTextUnderThePointerOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());

  ClickAt(PointAt(GetParam().spot));

  EXPECT_EQ(ui_.opened(), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Spots, ClickTest, testing::ValuesIn(kClickCases), CaseName());

TEST_F(LinkLabelsTest, OnTheLinkPageTheTextsKeepTheArrowButAClickStillOpens) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  PointerTo(Spot::kHomeText);
  ASSERT_EQ(window()->cursor().shape(), Qt::BitmapCursor);
  ClickTab(0);
  // Much of the text lies under link-slot edits, which keep the pointer.
  QPoint open_spot(-1, -1);
  for (int x = home_field_.left(); x <= home_field_.right() && open_spot.x() < 0; ++x) {
    for (int y = home_field_.top(); y <= home_field_.bottom(); ++y) {
      if (qobject_cast<QLineEdit*>(window()->childAt(x, y)) == nullptr) {
        open_spot = QPoint(x, y);
        break;
      }
    }
  }
  ASSERT_GE(open_spot.x(), 0) << "no part of the text reaches the window on the link page";

  PointerTo(open_spot);
  EXPECT_EQ(window()->cursor().shape(), Qt::ArrowCursor);
  ClickAt(open_spot);
  EXPECT_EQ(ui_.opened(), std::vector<std::string>{orlenta::build::kHomePageUrl});
}

// One pointer movement and the whole-label repaints that follow it.
struct Move {
  Spot to;
  int home_repaints;
  int mail_repaints;
};

struct Walk {
  const char* name;
  std::vector<Spot> over_the_link_page;
  std::vector<Move> moves;
};

const Walk kWalks[] = {
    {"InAndOutOfEachText",
     {},
     {{Spot::kAway, 1, 0},
      {Spot::kAwayToo, 0, 1},
      {Spot::kAwayThree, 0, 0},
      {Spot::kHomeText, 1, 0},
      {Spot::kHomeTextToo, 0, 0},
      {Spot::kAway, 1, 0},
      {Spot::kMailText, 0, 1},
      {Spot::kMailTextToo, 0, 0},
      {Spot::kAwayToo, 0, 1},
      {Spot::kAwayThree, 0, 0}}},
    // The first text keeps its hover look until the pointer is off both; then
    // the home-page label is redrawn first and the mail label at the next move.
    {"FromOneTextIntoTheOther",
     {},
     {{Spot::kAway, 1, 0},
      {Spot::kAwayToo, 0, 1},
      {Spot::kHomeText, 1, 0},
      {Spot::kMailText, 0, 1},
      {Spot::kHomeText, 0, 0},
      {Spot::kAway, 1, 0},
      {Spot::kAwayToo, 0, 1},
      {Spot::kAwayThree, 0, 0}}},
    // The hidden labels were already sent their requests there.
    {"AfterMovesOverTheLinkPage",
     {Spot::kAway, Spot::kAwayToo},
     {{Spot::kAwayThree, 0, 0}, {Spot::kHomeText, 1, 0}, {Spot::kAway, 1, 0}}},
};

class RepaintTest : public LinkLabelsTest, public testing::WithParamInterface<Walk> {};

TEST_P(RepaintTest, LabelsAreRepaintedAsThePointerEntersAndLeavesTheirTexts) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(GetParam().over_the_link_page));
  Settle();
  RepaintCounter home(Control(ids::IDC_HOME_PAGE_LABEL));
  RepaintCounter mail(Control(ids::IDC_MAIL_LABEL));

  for (std::size_t step = 0; step < GetParam().moves.size(); ++step) {
    const Move& move = GetParam().moves[step];
    PointerTo(move.to);
    EXPECT_EQ(home.Take(), move.home_repaints) << "home-page label, move " << step;
    EXPECT_EQ(mail.Take(), move.mail_repaints) << "mail label, move " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, RepaintTest, testing::ValuesIn(kWalks), CaseName());

}  // namespace
}  // namespace window_test
