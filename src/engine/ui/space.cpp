/*
 * Converts points between interface units, screen pixels and the world; the world conversions go
 * by way of pixels, and need a main camera if none is passed.
 */
#include "engine/ui/space.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace engine::ui {
namespace {

const Camera& OrMain(const Camera* camera) { return camera ? *camera : *Camera::Main(); }

}  // namespace

Rect ScreenBounds() { return Rect::FromCenter({}, Screen::Size() / PixelsPerUnit()); }
// The smaller ratio makes the reference size fit: a 1080 by 2400 screen gives min(1, 1.25) = 1, so
// ScreenBounds is 1080 by 2400.
float PixelsPerUnit() { return std::min(Screen::Width() / kReferenceSize.x, Screen::Height() / kReferenceSize.y); }

Vec2 ToScreen(Vec2 point) { return point * PixelsPerUnit() + Screen::Size() * 0.5f; }
Vec2 FromScreen(Vec2 screenPoint) { return (screenPoint - Screen::Size() * 0.5f) / PixelsPerUnit(); }
Vec2 ToWorld(Vec2 point, const Camera* camera) { return OrMain(camera).ScreenToWorld(ToScreen(point)); }
Vec2 FromWorld(Vec2 worldPoint, const Camera* camera) { return FromScreen(OrMain(camera).WorldToScreen(worldPoint)); }

}  // namespace engine::ui
