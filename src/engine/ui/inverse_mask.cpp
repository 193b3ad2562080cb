#include "engine/ui/inverse_mask.h"

#include "engine/render/draw_list.h"

namespace engine::ui {
namespace {

constexpr int kSegments = 64;
constexpr float kSoftEdge = 0.1f;  // of the hole's radius

/// From the unit circle to the ellipse in a rectangle, in interface space.
Affine EllipseIn(RectTransform& rect) {
  const Rect area = rect.LocalRect();
  return rect.GetObject().WorldMatrix() * Affine{{area.Width() / 2.f, 0.f}, {0.f, area.Height() / 2.f}, area.Center()};
}

}  // namespace

InverseMask::InverseMask(Color cover) {
  SetColor(cover);
  blocksTouches = true;
}

bool InverseMask::Covers(Vec2 point) const {
  RectTransform* hole = Hole();
  const bool inHole = holeLetsTouchesThrough && hole && Length(EllipseIn(*hole).Inverse().Point(point)) < 1.f;
  return Graphic::Covers(point) && !inHole;
}

RectTransform* InverseMask::Hole() const {
  RectTransform* last = nullptr;
  for (const auto& hole : holes) {
    if (hole && hole->GetObject().IsActiveInScene() && EllipseIn(*hole).Determinant() != 0.f) last = hole.Get();
  }
  return last;
}

void InverseMask::Draw(DrawList& list) {
  const Rect area = GetRect().LocalRect();
  RectTransform* hole = Hole();
  if (!hole) return list.Fill(area, {});

  // Two rings around the hole: its soft edge, and one that reaches beyond the rectangle and is clipped to it.
  list.state.clip = list.state.clip.Intersection(list.ToScreen().Bounds(area));
  list.matrix = EllipseIn(*hole);
  const Rect visible = list.VisibleArea();
  const float reach = 1.f + Length(glm::max(glm::abs(visible.min), glm::abs(visible.max))) * 1.01f;
  const Color clear = Color{}.WithAlpha(0.f);
  for (int i = 0; i < kSegments; ++i) {
    const Vec2 a = DirectionOf(360.f * static_cast<float>(i) / kSegments);
    const Vec2 b = DirectionOf(360.f * static_cast<float>((i + 1) % kSegments) / kSegments);
    const float inner = 1.f - kSoftEdge;
    const Vertex quads[] = {
        {a * inner, {}, clear}, {b * inner, {}, clear}, {b}, {a}, {a}, {b}, {b * reach}, {a * reach}};
    list.Quads(nullptr, quads);
  }
}

}  // namespace engine::ui
