// The backend draws whatever picture it is given: an icon control's icon, the
// window's icon and the pointer's shape, none of them the program's own.
#include <gtest/gtest.h>

#include <QLabel>
#include <string_view>

#include "platform/dialog_host.h"
#include "platform/qt/qt_dialog_host.h"

namespace gui_test {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr platform::PaletteEntry kPalette[] = {{'r', kRed}, {'b', kBlue}};

// Red, with one blue pixel at (1, 0), in two sizes.
constexpr std::string_view kLargeRows[] = {"rbrr", "rrrr", "rrrr", "rrrr"};
constexpr std::string_view kSmallRows[] = {"rb", "rr"};
constexpr platform::Picture kLarge{
    .width = 4, .height = 4, .hotspot_x = 1, .rows = kLargeRows, .palette = kPalette};
constexpr platform::Picture kSmall{
    .width = 2, .height = 2, .hotspot_x = 1, .rows = kSmallRows, .palette = kPalette};
constexpr platform::Icon kTestIcon{kLarge, kSmall};

constexpr int kIconId = 7;
constexpr platform::ControlTemplate kControls[] = {
    {.id = kIconId,
     .kind = platform::ControlKind::kIcon,
     .rect = {0, 0, 21, 20},
     .icon = &kTestIcon},
};
constexpr platform::DialogTemplate kTemplate{
    .caption = "Pictures",
    .font_face = "DejaVu Sans",
    .font_points = 9,
    .rect = {0, 0, 100, 60},
    .controls = kControls,
};

class NoEvents : public platform::DialogEvents {
  bool OnKey(const platform::Message&) override { return false; }
  LRESULT OnMessage(const platform::Message&) override { return 0; }
};

class PicturesTest : public testing::Test {
 protected:
  PicturesTest() : host_(kTemplate, events_) { host_.CreateControls(); }

  NoEvents events_;
  platform::qt::QtDialogHost host_;
};

// The picture's colours, pixel for pixel, with the blue one where it was.
void ExpectDrawnFrom(const QImage& image, const platform::Picture& picture) {
  ASSERT_EQ(image.size(), QSize(picture.width, picture.height));
  EXPECT_EQ(image.pixel(1, 0), kBlue);
  EXPECT_EQ(image.pixel(0, 0), kRed);
  EXPECT_EQ(image.pixel(picture.width - 1, picture.height - 1), kRed);
}

TEST_F(PicturesTest, AnIconControlShowsItsLargeIcon) {
  auto* label = qobject_cast<QLabel*>(host_.control(kIconId));
  ASSERT_NE(label, nullptr);

  ExpectDrawnFrom(label->pixmap().toImage(), kLarge);
}

TEST_F(PicturesTest, TheWindowIconHoldsBothSizes) {
  host_.SetIcon(kTestIcon);

  const QIcon icon = host_.window()->windowIcon();
  ExpectDrawnFrom(icon.pixmap(QSize(4, 4)).toImage(), kLarge);
  ExpectDrawnFrom(icon.pixmap(QSize(2, 2)).toImage(), kSmall);
}

TEST_F(PicturesTest, TheCursorIsThePictureWithItsHotSpotUntilReset) {
  host_.SetCursor(&kLarge);

  const QCursor cursor = host_.window()->cursor();
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(1, 0));
  ExpectDrawnFrom(cursor.pixmap().toImage(), kLarge);

  host_.SetCursor(nullptr);

  EXPECT_EQ(host_.window()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace gui_test
