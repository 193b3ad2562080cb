#include "engine/render/light.h"

#include "engine/render/draw_list.h"

namespace engine {

Darkness::Darkness() {
  sorting.layer = SortingLayer::Darkness;
  SetColor(Color::Hex(0x141c38));
}

void Darkness::Draw(DrawList& list) { list.Darken(Lerp(Color(), list.state.tint.WithAlpha(1.f), list.state.tint.a)); }

void Light2D::Draw(DrawList& list) {
  // A light that turns with its object stays round.
  const float scale = Length(list.matrix.x);
  list.matrix = {.origin = list.matrix.origin};
  list.Light({}, radius * scale);
}

}  // namespace engine
