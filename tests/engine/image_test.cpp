/*
 * Checks halving on pictures small enough to work out by hand. The values travel in the red
 * channel alone, so a plain list of numbers describes a picture.
 */
#include <gmock/gmock.h>

#include "engine/render/image.h"

namespace engine {
namespace {

Image Filled(int width, int height, std::vector<std::uint8_t> reds) {
  Image image(width, height);
  // Fills row by row; more reds than width times height would write past the pixels.
  for (std::size_t i = 0; i < reds.size(); ++i) image.pixels[i] = {reds[i], 0, 0, 255};
  return image;
}

std::vector<int> Reds(const Image& image) {
  std::vector<int> reds;
  for (const Pixel& pixel : image.pixels) reds.push_back(pixel.r);
  return reds;
}

struct HalfCase {
  const char* what;
  Image image;
  int width, height;
  std::vector<int> reds;
};

TEST(Image, HalfSizeAveragesFourPixelsAndNeverShrinksToNothing) {
  // In the first case 0, 4, 4 and 4 average to 3; in the second 63.75 becomes 64. The column of
  // three averages 20 and 40 and leaves out 250.
  const std::vector<HalfCase> cases{
      {"even sides", Filled(4, 2, {0, 4, 8, 8, 4, 4, 8, 8}), 2, 1, {3, 8}},
      {"rounds to nearest", Filled(2, 2, {0, 0, 0, 255}), 1, 1, {64}},
      {"odd last column left out", Filled(3, 2, {10, 10, 200, 10, 10, 200}), 1, 1, {10}},
      {"one column", Filled(1, 3, {20, 40, 250}), 1, 1, {30}},
      {"one pixel", Filled(1, 1, {77}), 1, 1, {77}},
  };
  for (const HalfCase& each : cases) {
    SCOPED_TRACE(each.what);
    const Image half = each.image.HalfSize();
    EXPECT_EQ(half.width, each.width);
    EXPECT_EQ(half.height, each.height);
    EXPECT_THAT(Reds(half), testing::ElementsAreArray(each.reds));
    EXPECT_EQ(half.pixels.front().a, 255);
  }
}

}  // namespace
}  // namespace engine
