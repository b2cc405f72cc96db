/*
 * Checks how IconAt fits an icon that has a small and a large picture into a square of a given
 * size. It picks one picture, a whole scale factor and a margin, and the table pins all three for
 * sizes from 16 to 256.
 */
#include <gtest/gtest.h>

#include "res/pictures.h"

namespace {

using orlenta::res::kIcon128;
using platform::IconAt;
using platform::IconRendition;
using platform::Picture;

// In each row the picture's side times scale, plus twice the margin, makes up size.
struct RenditionCase {
  const char* name;
  int size;
  const Picture* picture;
  int scale;
  int margin;
};

class IconRenditionTest : public testing::TestWithParam<RenditionCase> {};

// Pixel art stays sharp only at a whole factor; the small picture, drawn for
// small sizes, fills 48 pixels better than the large one can.
TEST_P(IconRenditionTest, TakesThePictureThatAWholeFactorMakesLargest) {
  const auto& [name, size, picture, scale, margin] = GetParam();
  const IconRendition rendition = IconAt(kIcon128, size);

  // Compares addresses: the rendition must point at the icon's own picture, not at a copy.
  EXPECT_EQ(rendition.picture, picture);
  EXPECT_EQ(rendition.size, size);
  EXPECT_EQ(rendition.scale, scale);
  EXPECT_EQ(rendition.margin, margin);
}

// Size 22 leaves (22 - 16) / 2 = 3 pixels on either side. At 48 the small picture fills the square
// three times over, while the large one fits just once and covers 32. At 32 and 64 both would fill
// the square, and the large one is taken.
INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconRenditionTest,
                         testing::Values(RenditionCase{"Size16", 16, &kIcon128.size16, 1, 0},
                                         RenditionCase{"Size22", 22, &kIcon128.size16, 1, 3},
                                         RenditionCase{"Size24", 24, &kIcon128.size16, 1, 4},
                                         RenditionCase{"Size32", 32, &kIcon128.size32, 1, 0},
                                         RenditionCase{"Size48", 48, &kIcon128.size16, 3, 0},
                                         RenditionCase{"Size64", 64, &kIcon128.size32, 2, 0},
                                         RenditionCase{"Size128", 128, &kIcon128.size32, 4, 0},
                                         RenditionCase{"Size256", 256, &kIcon128.size32, 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
