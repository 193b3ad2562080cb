#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
}

/// Interface space is where every object under a canvas has its Position(): reference units, y up, with the origin in
/// the centre of the screen. The reference size always fits; the space grows along one axis to fill the screen.
namespace engine::ui {

inline constexpr Vec2 kReferenceSize{1080.f, 1920.f};

/// The screen in interface space.
Rect ScreenBounds();
float PixelsPerUnit();

Vec2 ToScreen(Vec2 point);
Vec2 FromScreen(Vec2 screenPoint);
/// Through the main camera, unless one is given.
Vec2 ToWorld(Vec2 point, const Camera* camera = nullptr);
Vec2 FromWorld(Vec2 worldPoint, const Camera* camera = nullptr);

}  // namespace engine::ui
