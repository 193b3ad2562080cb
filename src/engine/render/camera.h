#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// An upright orthographic view of the world, centred on its object. While a VirtualCamera is live, that places it.
class Camera : public Component {
 public:
  static constexpr Color kDefaultBackground = Color::Hex(0x0b3a5e);

  float orthographicSize = 5.f;  // half the height of the view
  Color background = kDefaultBackground;

  /// The one that the world is drawn through: the live camera that was enabled last. May be empty.
  static Ref<Camera> Main();

  float Aspect() const;
  /// The part of the world that it sees.
  Rect View() const;

  /// Screen points are pixels from the bottom left; viewport points run from 0 to 1 across the screen.
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }
  Vec2 WorldToViewport(Vec2 point) const { return (point - View().min) / View().Size(); }
  Vec2 ViewportToWorld(Vec2 point) const { return View().min + point * View().Size(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
