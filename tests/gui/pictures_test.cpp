// The backend draws whatever picture it is given: an icon control's icon, the
// window's icon and the pointer's shape, none of them the program's own.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "backends/qt/qt_dialog_host.h"
#include "framework/dialog_host.h"
#include "support/no_dialog_events.h"

namespace window_test {
namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr platform::PaletteEntry kPalette[] = {{'r', kRed}, {'b', kBlue}};

// A red square with one blue pixel at (1, 0), its hot spot.
class TestPicture {
 public:
  explicit TestPicture(int size) : text_(size, std::string(size, 'r')) {
    text_[0][1] = 'b';
    rows_.assign(text_.begin(), text_.end());
    picture_ = {.width = size, .height = size, .hotspot_x = 1, .rows = rows_, .palette = kPalette};
  }
  const platform::Picture& picture() const { return picture_; }

 private:
  std::vector<std::string> text_;
  std::vector<std::string_view> rows_;
  platform::Picture picture_;
};

// The square is the picture enlarged `scale` times: its blue pixel too.
void ExpectDrawnFrom(const QImage& image, int size, int scale) {
  ASSERT_EQ(image.size(), QSize(size, size));
  EXPECT_EQ(image.pixel(scale, 0), kBlue);
  EXPECT_EQ(image.pixel(2 * scale - 1, scale - 1), kBlue);
  EXPECT_EQ(image.pixel(scale - 1, 0), kRed);
  EXPECT_EQ(image.pixel(2 * scale, 0), kRed);
  EXPECT_EQ(image.pixel(size - 1, size - 1), kRed);
}

const TestPicture kLarge(32);
const TestPicture kSmall(16);
constexpr int kSizes[] = {16, 32, 48, 128};
const platform::Icon kTestIcon{kLarge.picture(), kSmall.picture(), kSizes};

constexpr int kIconId = 7;
const platform::ControlTemplate kControls[] = {
    {.id = kIconId,
     .kind = platform::ControlKind::kIcon,
     .rect = {0, 0, 21, 20},
     .icon = &kTestIcon},
};
const platform::DialogTemplate kTemplate{
    .caption = "Pictures",
    .font_face = "DejaVu Sans",
    .font_points = 9,
    .rect = {0, 0, 100, 60},
    .controls = kControls,
};

class PicturesTest : public testing::Test {
 protected:
  PicturesTest() : host_(kTemplate, events_) { host_.CreateControls(); }

  testing_support::NoDialogEvents events_;
  platform::qt::QtDialogHost host_;
};

TEST_F(PicturesTest, AnIconControlShowsItsIconOnThirtyTwoPixels) {
  auto* label = qobject_cast<QLabel*>(host_.control(kIconId));
  ASSERT_NE(label, nullptr);

  ExpectDrawnFrom(label->pixmap().toImage(), 32, 1);
}

TEST_F(PicturesTest, TheWindowIconHoldsTheIconsSizesUpToThoseOfCaptionsAndTaskBars) {
  host_.SetIcon(kTestIcon);
  // Set before the window shows, it waits for the first paint.
  EXPECT_TRUE(host_.window()->windowIcon().isNull());
  host_.ShowCentred();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !host_.window()->windowIcon().isNull(); }, 10'000));

  const QIcon icon = host_.window()->windowIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  ExpectDrawnFrom(icon.pixmap(QSize(16, 16)).toImage(), 16, 1);
  ExpectDrawnFrom(icon.pixmap(QSize(32, 32)).toImage(), 32, 1);
  // Three times the small picture fills it; the large one cannot.
  ExpectDrawnFrom(icon.pixmap(QSize(48, 48)).toImage(), 48, 3);
}

TEST_F(PicturesTest, TheCursorIsThePictureWithItsHotSpotUntilReset) {
  host_.SetCursor(&kLarge.picture());

  const QCursor cursor = host_.window()->cursor();
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(1, 0));
  ExpectDrawnFrom(cursor.pixmap().toImage(), 32, 1);

  host_.SetCursor(nullptr);

  EXPECT_EQ(host_.window()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace window_test
