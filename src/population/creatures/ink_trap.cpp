/*
 * Gives the ink buff to fish that enter the cloud, once it has been set up.
 */
#include "population/creatures/ink_trap.h"

#include "level/eating/fish_body.h"
#include "level/fish/fish.h"

namespace game {

void InkTrap::SetUp(float seconds, const Vec3& position) {
  duration = seconds;
  GetObject().SetPosition(position);
  isSetUp = true;
}

void InkTrap::OnTriggerEnter(Collider& other) {
  const auto fish = FishBody::FishOf(other);
  // A fish that is still inked gets no second buff, so touching again does not lengthen the first.
  if (!isSetUp || !fish || fish->IsHaveBuff(BuffDefine::ImmuneInk) || fish->IsHaveBuff(BuffDefine::Ink)) return;
  fish->AddTimedBuff(BuffDefine::Ink, 0.f, duration);
}

}  // namespace game
