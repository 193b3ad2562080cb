/*
 * Scales interface objects and attaches particles to them: PopIn repeats Settle at each showing,
 * Punch runs it at once, and both come to rest at scale 1.
 */
#include "level_ui/templates/show_effects.h"

#include "engine/render/particle_system.h"
#include "foundation/kit/kit.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kPunchScale = 1.4f;

void Settle(Object& object, float fromScale, float delay) {
  // Otherwise an unfinished tween would go on changing the same scale.
  Tween::KillOf(object);
  object.SetLocalScale(fromScale);
  Tween::Scale(object, 1.f, kPopSeconds).Ease(Ease::OutBack).Delay(delay).RealTime();
}

}  // namespace

void PopIn(Object& object, float delay) {
  object.Add<WhenShown>([&object, delay] { Settle(object, 0.f, delay); });
}

void Punch(Object& object) { Settle(object, kPunchScale, 0.f); }

Object& AddEffect(Object& parent, std::string_view name, Vec2 offset, float scale) {
  Object& place = kit::Box(parent, "Effect").CenterAt(Anchor::Center, offset, {}).Floating();
  place.SetLocalScale(scale);
  // Stays on after the burst, so showing the parent again can replay it.
  engine::ParticleSystem::AttachToInterface(place, name).deactivateWhenDone = false;
  return place;
}

}  // namespace game
