#include <gtest/gtest.h>

#include "res/pictures.h"

namespace {

using orlenta::res::Icon128At;
using orlenta::res::Icon128Large;
using orlenta::res::Icon128Small;
using orlenta::res::IconRendition;
using orlenta::res::Picture;

struct RenditionCase {
  const char* name;
  int size;
  const Picture& (*picture)();
  int scale;
  int margin;
};

class IconRenditionTest : public testing::TestWithParam<RenditionCase> {};

// Pixel art stays sharp only at a whole factor; the small picture, drawn for
// small sizes, fills 48 pixels better than the large one can.
TEST_P(IconRenditionTest, TakesThePictureThatAWholeFactorMakesLargest) {
  const auto& [name, size, picture, scale, margin] = GetParam();
  const IconRendition rendition = Icon128At(size);

  EXPECT_EQ(rendition.picture, &picture());
  EXPECT_EQ(rendition.size, size);
  EXPECT_EQ(rendition.scale, scale);
  EXPECT_EQ(rendition.margin, margin);
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconRenditionTest,
                         testing::Values(RenditionCase{"Size16", 16, Icon128Small, 1, 0},
                                         RenditionCase{"Size22", 22, Icon128Small, 1, 3},
                                         RenditionCase{"Size24", 24, Icon128Small, 1, 4},
                                         RenditionCase{"Size32", 32, Icon128Large, 1, 0},
                                         RenditionCase{"Size48", 48, Icon128Small, 3, 0},
                                         RenditionCase{"Size64", 64, Icon128Large, 2, 0},
                                         RenditionCase{"Size128", 128, Icon128Large, 4, 0},
                                         RenditionCase{"Size256", 256, Icon128Large, 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
