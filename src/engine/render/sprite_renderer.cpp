/*
 * Stretches a sprite to its set or natural size around the pivot, which stays at the object's
 * origin.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  const Vec2 extent = size.value_or(sprite.Size());
  list.state.blend = blend;
  list.Picture(sprite, Rect{-extent * sprite.Pivot(), extent * (1.f - sprite.Pivot())});
}

}  // namespace engine
