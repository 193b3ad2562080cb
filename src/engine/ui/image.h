#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// Which way a filled image grows. The round ones start at the top.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite over its rectangle: as a nine-slice frame when the sprite has a border, else stretched. One that is made
/// from a colour is a plain fill until it gets a sprite; any other shows nothing without one.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Color plain) : isPlain(true) { SetColor(plain); }
  explicit Image(Sprite sprite, Color tint = {}) : sprite(std::move(sprite)) { SetColor(tint); }
  explicit Image(std::string_view spriteName, Color tint = {}) : Image(Sprite::Load(spriteName), tint) {}

  bool keepAspect = false;  // as large as fits, centred
  float borderScale = 1.f;

  Image& KeepAspect() { return keepAspect = true, *this; }
  Image& BlockTouches() { return blocksTouches = true, *this; }
  Image& ScaleBorder(float scale) { return borderScale = scale, *this; }
  Image& Filled(Fill way, float amount = 1.f) { return fill = way, SetFillAmount(amount), *this; }
  /// A plain fill that fades from its colour along its top edge to clear along its bottom. It samples no picture, so
  /// it is cheaper to fill than a stretched gradient.
  Image& FadeDown() { return fadesDown = true, *this; }

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value);
  void SetSprite(std::string_view name) { SetSprite(Sprite::Load(name)); }
  /// Gives the rectangle the sprite's natural size.
  Image& SetNativeSize();

  bool IsFilled() const { return fill != Fill::None; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }

  float PreferredWidth() override { return sprite ? sprite.Size().x : 0.f; }
  float PreferredHeight() override { return sprite ? sprite.Size().y : 0.f; }

 private:
  void Draw(DrawList& list) override;
  void DrawWhole(DrawList& list, const Rect& area) const;
  void DrawSector(DrawList& list, const Rect& area) const;
  void DrawFade(DrawList& list, const Rect& area) const;

  Sprite sprite;
  bool isPlain = false;
  bool fadesDown = false;
  Fill fill = Fill::None;
  float fillAmount = 1.f;
};

}  // namespace engine::ui
