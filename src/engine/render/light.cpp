#include "engine/render/light.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kLightDiscSide = 128;
constexpr float kFullLightShare = 0.5f;  // of the radius

/// A light that turns with its object stays round, and its radius follows the object's scale.
float UnturnedScale(DrawList& list) {
  const float scale = Length(list.matrix.x);
  list.matrix = {.origin = list.matrix.origin};
  return scale;
}

}  // namespace

const std::shared_ptr<Texture>& LightDisc() {
  static const std::shared_ptr<Texture> disc = [] {
    Image image(kLightDiscSide, kLightDiscSide);
    for (int y = 0; y < kLightDiscSide; ++y) {
      for (int x = 0; x < kLightDiscSide; ++x) {
        const float distance = Length(Vec2(x, y) * (2.f / (kLightDiscSide - 1)) - 1.f);
        image.At(x, y) = Pixel::From(Color().WithAlpha(1.f - glm::smoothstep(kFullLightShare, 1.f, distance)));
      }
    }
    return Texture::FromImage(std::move(image));
  }();
  return disc;
}

Darkness::Darkness() {
  sorting.layer = SortingLayer::Darkness;
  SetColor(Color::Hex(0x141c38));
}

void Darkness::Draw(DrawList& list) { list.Darken(Lerp(Color(), list.state.tint.WithAlpha(1.f), list.state.tint.a)); }

void Light2D::Draw(DrawList& list) { list.Light({}, radius * UnturnedScale(list)); }

Halo::Halo() { sorting.layer = SortingLayer::Background; }

void Halo::Draw(DrawList& list) {
  const float scale = UnturnedScale(list);
  // Spread wider, the same light lies thinner on the water, and a light widened over the whole screen would else wash
  // it all out.
  const Color strength = Color().WithAlpha(1.f / std::max(scale, 1.f));
  list.state.blend = Blend::Additive;
  list.state.soft = soft;
  list.Quad(LightDisc().get(), Rect::FromCenter({}, Vec2(2.f * radius * scale)), {{0.f, 0.f}, {1.f, 1.f}}, strength);
}

}  // namespace engine
