/*
 * Moves objects a little each frame on real time; Swing turns its phase into a share from 0 to 1,
 * and its subclasses pose the object by it.
 */
#include "foundation/kit/motion.h"

#include "engine/core/time.h"

namespace kit {

using engine::Time, engine::Vec2, engine::Vec3;

void Spin::OnUpdate() {
  angle = engine::Repeat(angle + degreesPerSecond * Time::RealDelta(), 360.f);
  GetObject().SetLocalRotation(angle);
}

void Swing::OnUpdate() {
  phase = engine::Repeat(phase + Time::RealDelta() / period, 1.f);
  // Phase 0 gives 0, a quarter gives 0.5 and a half gives 1, with no jump at the wrap.
  Pose(0.5f - 0.5f * std::cos(2.f * engine::kPi * phase));
}

void Swing::OnDisable() {
  phase = 0.f;
  // Puts the object back at rest, so that it is not left in mid-swing.
  Pose(0.f);
}

void Pulse::Pose(float share) { GetObject().SetLocalScale(Vec3(1.f + growth * share)); }

void Bob::Pose(float share) {
  const Vec2 offset = reach * share;
  // Adds only the change since the last offset, so the object can be moved by others meanwhile,
  // and a share of 0 takes the offset out again.
  GetObject().SetLocalPosition(Vec2(GetObject().LocalPosition()) + offset - std::exchange(applied, offset));
}

}  // namespace kit
