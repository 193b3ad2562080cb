/*
 * Lets a fish open its mouth for what it could bite, without eating anything itself.
 */
#include "level/eating/radar.h"

#include "engine/physics/collider.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "level/in_game_define.h"

namespace game {

void Radar::OnTriggerEnter(Collider& other) {
  if (parent && IsFood(other)) parent->ChangeEat();
}

// Needs `parent` set, which OnTriggerEnter tests first. Pearls and pickups count as food for the
// player only.
bool Radar::IsFood(const Collider& other) const {
  if (InGameDefine::CompareBoosterTag(other)) return parent->isMain;
  const auto body = FishBody::Of(other);
  if (!body) return false;
  if (!body->parent) return parent->isMain;
  return body->parent->CanEat() && InGameDefine::BiggerThanFish(parent, body->parent);
}

}  // namespace game
