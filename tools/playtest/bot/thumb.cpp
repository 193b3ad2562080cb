#include "playtest/bot/thumb.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/space.h"

namespace playtest {
namespace {

using engine::Input, engine::Vec2, engine::ui::RectTransform;

constexpr int kThumb = 1;

/// The screen point that lies `offset` half-sizes from the centre of a rectangle.
Vec2 PointOf(RectTransform& rect, Vec2 offset = {}) {
  const engine::Rect area = rect.LocalRect();
  return engine::ui::ToScreen(rect.GetObject().ToWorld(area.Center() + offset * area.Size() / 2.f));
}

}  // namespace

bool Thumb::IsReachable() const {
  return stick && stick->IsLive() && engine::ui::Inspector::PressedAt(pressPoint) == stick->GetObject();
}

bool Thumb::Grip() {
  if (IsReachable()) return true;
  Lift();
  for (const auto& candidate : engine::Scene::FindAll<engine::ui::Joystick>()) {
    stick = candidate;
    for (const auto& rect : {stick->background, stick->GetObject().Get<RectTransform>()}) {
      pressPoint = PointOf(*rect);
      if (IsReachable()) return true;
    }
  }
  stick = nullptr;
  return false;
}

void Thumb::Push(Vec2 direction) {
  // A floating stick comes to the finger, so where its centre is shows only after the press.
  if (!std::exchange(isDown, true)) return Input::PointerDown(kThumb, pressPoint);
  Input::PointerMove(kThumb, PointOf(*stick->background, direction));
}

void Thumb::Lift() {
  if (std::exchange(isDown, false)) Input::PointerUp(kThumb, pressPoint);
}

}  // namespace playtest
