#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};

/// A batch of one quad: `corners` on screen, in order around it, showing the whole of a picture.
DrawList::Batch QuadAt(std::array<Vec2, 4> corners) {
  DrawList::Batch batch;
  const std::array<Vec2, 4> uvs{Vec2{0.f, 0.f}, Vec2{1.f, 0.f}, Vec2{1.f, 1.f}, Vec2{0.f, 1.f}};
  for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], kWhite, uvs[i]});
  batch.indices = {0, 1, 2, 0, 2, 3};
  return batch;
}

DrawList::Batch Square(Vec2 topLeft, float side) {
  return QuadAt({topLeft, topLeft + Vec2{side, 0.f}, topLeft + Vec2{side, side}, topLeft + Vec2{0.f, side}});
}

TEST(DrawListTest, ATriangleShrinksItsPictureByTheMostPixelsOfItThatOneScreenPixelSpans) {
  const Vec2 picture{200.f, 200.f};
  // A 200 pixel picture drawn 100, 400 and 200 pixels wide; then drawn 200 wide into a target of half the size.
  EXPECT_FLOAT_EQ(Square({10.f, 10.f}, 100.f).Shrink(0, picture), 2.f);
  EXPECT_FLOAT_EQ(Square({10.f, 10.f}, 400.f).Shrink(0, picture), 0.5f);
  EXPECT_FLOAT_EQ(Square({-50.f, 30.f}, 200.f).Shrink(0, picture), 1.f);
  EXPECT_FLOAT_EQ(Square({0.f, 0.f}, 200.f).Shrink(0, picture, 0.5f), 2.f);

  // Squeezed along one axis only: that axis counts.
  EXPECT_FLOAT_EQ(QuadAt({Vec2{0.f, 0.f}, Vec2{50.f, 0.f}, Vec2{50.f, 200.f}, Vec2{0.f, 200.f}}).Shrink(0, picture),
                  4.f);
  // Turned by 45 degrees, 100 pixels a side: each screen axis crosses the picture slantwise, as far as along a side.
  const float half = 50.f / std::sqrt(2.f);
  const Vec2 centre{300.f, 300.f};
  const DrawList::Batch turned = QuadAt({centre + Vec2{0.f, -2.f * half}, centre + Vec2{2.f * half, 0.f},
                                         centre + Vec2{0.f, 2.f * half}, centre + Vec2{-2.f * half, 0.f}});
  EXPECT_NEAR(turned.Shrink(0, picture), 2.f, 1e-4f);
}

TEST(DrawListTest, EachTriangleOfABatchHasItsOwnShrinkAndAreaAndAFlatOneHasNoShrink) {
  DrawList::Batch both = Square({0.f, 0.f}, 400.f);
  const DrawList::Batch small = Square({500.f, 0.f}, 50.f);
  both.vertices.insert(both.vertices.end(), small.vertices.begin(), small.vertices.end());
  for (const int index : small.indices) both.indices.push_back(index + 4);
  for (const auto& [first, shrink, area] :
       {std::tuple{std::size_t{0}, 0.5f, 80'000.f}, {3, 0.5f, 80'000.f}, {6, 4.f, 1'250.f}, {9, 4.f, 1'250.f}}) {
    EXPECT_FLOAT_EQ(both.Shrink(first, {200.f, 200.f}), shrink) << first;
    EXPECT_FLOAT_EQ(both.Area(first), area) << first;
  }

  DrawList::Batch flat = QuadAt({Vec2{0.f, 0.f}, Vec2{10.f, 0.f}, Vec2{20.f, 0.f}, Vec2{30.f, 0.f}});
  EXPECT_EQ(flat.Shrink(0, {200.f, 200.f}), 0.f);
  EXPECT_EQ(flat.Area(0), 0.f);
}

/// The pictures of the batches of a list, in order, and how many quads each holds.
std::vector<std::pair<const Texture*, std::size_t>> PicturesOf(const DrawList& list) {
  std::vector<std::pair<const Texture*, std::size_t>> pictures;
  for (const auto& batch : list.Batches()) pictures.emplace_back(batch.material.texture, batch.vertices.size() / 4);
  return pictures;
}

TEST(DrawListTest, TrianglesJoinAnEarlierBatchOfTheirPictureOverWhatTheyOverlapNoneOf) {
  const auto fish = Texture::FromImage(Image(4, 4));
  const auto ink = Texture::FromImage(Image(4, 4));
  const auto square = [](float x, float y) { return Rect{{x, y}, {x + 10.f, y + 10.f}}; };
  // Between the puff at `x` and the next.
  const auto gapAfter = [](float x) { return Rect{{x + 11.f, 100.f}, {x + 19.f, 110.f}}; };
  DrawList list;
  // A fish, then ink in two puffs far apart: the last fish lies between the puffs, within the ink's bounds.
  const auto paint = [&](const Rect& lastFish, int puffs = 2) {
    list.Begin({2000.f, 400.f}, {});
    list.Quad(fish.get(), square(0.f, 0.f), {{0.f, 0.f}, {1.f, 1.f}});
    for (int puff = 0; puff < puffs; ++puff) {
      list.Quad(ink.get(), square(static_cast<float>(puff) * 20.f, 100.f), {{0.f, 0.f}, {1.f, 1.f}});
    }
    list.Quad(fish.get(), lastFish, {{0.f, 0.f}, {1.f, 1.f}});
    return PicturesOf(list);
  };
  using Pictures = std::vector<std::pair<const Texture*, std::size_t>>;
  // Between the two puffs: drawn before them, it shows the same.
  EXPECT_EQ(paint(gapAfter(0.f)), (Pictures{{fish.get(), 2}, {ink.get(), 2}}));
  // On a puff, it stays above it.
  EXPECT_EQ(paint(square(25.f, 105.f)), (Pictures{{fish.get(), 1}, {ink.get(), 2}, {fish.get(), 1}}));
  // Among many puffs the last ones are kept as one: the fish stays above the gaps between them, and passes the first.
  EXPECT_EQ(paint(gapAfter(0.f), 80), (Pictures{{fish.get(), 2}, {ink.get(), 80}}));
  EXPECT_EQ(paint(gapAfter(1560.f), 80), (Pictures{{fish.get(), 1}, {ink.get(), 80}, {fish.get(), 1}}));
}

}  // namespace
}  // namespace engine
