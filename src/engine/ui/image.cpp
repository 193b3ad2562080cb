/*
 * Draws a sprite or a plain colour over a rectangle, whole or partly filled. Draw settles the area
 * first, then picks a path: a full image goes straight to DrawWhole, a straight fill narrows the
 * clip and then does the same, and a round fill builds its own triangles in DrawSector. DrawWhole
 * chooses between fade, flat colour, stretched picture and nine-slice.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace engine::ui {
namespace {

/// The part of `area` that a straight fill covers.
Rect FilledPart(Rect area, Fill fill, float amount) {
  // At a quarter full, a width of 100 gives a cut of 75, so FromLeft keeps the leftmost 25.
  const Vec2 cut = area.Size() * (1.f - amount);
  if (fill == Fill::FromLeft) area.max.x -= cut.x;
  if (fill == Fill::FromRight) area.min.x += cut.x;
  if (fill == Fill::FromBottom) area.max.y -= cut.y;
  if (fill == Fill::FromTop) area.min.y += cut.y;
  return area;
}

}  // namespace

void Image::SetSprite(Sprite value) {
  if (value == sprite) return;
  sprite = std::move(value);
  // The preferred size comes from the sprite, so fitters have to measure again.
  MarkLayoutDirty();
}

Image& Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite.Size());
  return *this;
}

void Image::Draw(DrawList& list) {
  Rect area = GetRect().LocalRect();
  if ((!sprite && !isPlain) || area.Width() <= 0.f || area.Height() <= 0.f || !list.IsVisible(area)) return;
  if (keepAspect && sprite) {
    // A 50 by 50 sprite in 200 by 100 has room for 4 and 2 times its size; the smaller factor
    // wins, giving 100 by 100.
    const Vec2 room = area.Size() / sprite.Size();
    area = Rect::FromCenter(area.Center(), sprite.Size() * std::min(room.x, room.y));
  }

  if (fill == Fill::None || fillAmount == 1.f) return DrawWhole(list, area);
  if (fillAmount == 0.f) return;
  if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) return DrawSector(list, area);
  // Clipping, rather than shrinking the area, keeps the picture and its border at full scale while
  // part of it is hidden.
  list.state.clip = list.state.clip.Intersection(list.ToScreen().Bounds(FilledPart(area, fill, fillAmount)));
  DrawWhole(list, area);
}

void Image::DrawWhole(DrawList& list, const Rect& area) const {
  if (!sprite) {
    fadesDown ? DrawFade(list, area) : list.Fill(area, {});
  } else if (keepAspect || sprite.GetBorder() == Sprite::Border{}) {
    list.Picture(sprite, area);
  } else {
    list.Sliced(sprite, area, {}, borderScale);
  }
}

void Image::DrawFade(DrawList& list, const Rect& area) const {
  // Up is up in the list's screen coordinates, whichever way the canvas's y grows.
  const bool lowIsTop = list.ToScreen().Point(area.min).y > list.ToScreen().Point(area.max).y;
  // The first two corners share min.y and the last two max.y, so swapping the two colours is
  // enough to keep the opaque edge on top.
  const Color low = lowIsTop ? Color{} : Color{}.WithAlpha(0.f);
  const Color high = lowIsTop ? Color{}.WithAlpha(0.f) : Color{};
  const std::array<Vertex, 4> corners{{{area.min, {}, low},
                                       {{area.max.x, area.min.y}, {}, low},
                                       {area.max, {}, high},
                                       {{area.min.x, area.max.y}, {}, high}}};
  list.Quads(nullptr, corners);
}

/// A fan from the centre, with a spoke every eighth of a turn, so that one meets each corner.
void Image::DrawSector(DrawList& list, const Rect& area) const {
  constexpr int kEighths = 8;
  static constexpr std::array<std::uint16_t, 3 * kEighths> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5,
                                                                0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
  const Rect uv = sprite ? sprite.Uv() : Rect{};
  const auto vertexAt = [&](Vec2 spoke) {
    return Vertex{area.Center() + spoke * area.Size() / 2.f, uv.Center() + spoke * uv.Size() / 2.f};
  };

  std::array<Vertex, kEighths + 2> vertices{vertexAt({})};
  // At 0.3 this is ceil(2.4) = 3 triangles, with spokes at 0, 45, 90 and 108 degrees: the last one
  // stops at the fill amount instead of the next eighth.
  const auto triangles = static_cast<std::size_t>(std::ceil(fillAmount * kEighths));
  for (std::size_t i = 0; i <= triangles; ++i) {
    const float turned = 360.f * std::min(static_cast<float>(i) / kEighths, fillAmount);
    const Vec2 direction = DirectionOf(90.f + (fill == Fill::Clockwise ? -turned : turned));
    // Dividing by the larger component pushes the spoke out from the circle to the square's edge,
    // so the diagonal ones land on the corners.
    vertices[i + 1] = vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  }
  list.Triangles(sprite ? &sprite.GetTexture() : nullptr, std::span(vertices).first(triangles + 2),
                 std::span(kFan).first(3 * triangles));
}

}  // namespace engine::ui
