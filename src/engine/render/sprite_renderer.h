#pragma once

#include <optional>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName, Sorting place = {}) : sprite(Sprite::Load(spriteName)) {
    sorting = place;
  }

  Sprite sprite;
  std::optional<Vec2> size;  // none: its natural size
  Blend blend = Blend::Alpha;

 private:
  void Draw(DrawList& list) override;
};

}  // namespace engine
