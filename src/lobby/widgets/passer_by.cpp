#include "lobby/widgets/passer_by.h"

namespace game {
namespace {

constexpr float kReach = 11.f;  // either side of the middle; the widest screen shows 7.2

}  // namespace

void PasserBy::OnUpdate() {
  Vec2 position = GetObject().LocalPosition();
  position.x = engine::Repeat(position.x + speed * Time::Delta() + kReach, 2.f * kReach) - kReach;
  GetObject().SetLocalPosition(position);
}

}  // namespace game
