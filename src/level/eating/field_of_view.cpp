/*
 * Runs the suck as a timed trigger: SetUp shapes the fan, ActiveBlackHole switches the object on,
 * and the trigger calls hand each touched collider to Suck. Suck tells the thing's own component
 * to come in, with this cone as the target. `collistionDetect` is emptied at each opening, so
 * every use starts afresh.
 */
#include "level/eating/field_of_view.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/eating/fish_body.h"
#include "level/fish/main_character.h"
#include "level/in_game_define.h"
#include "population/boosters/booster_controller.h"
#include "population/creatures/creature_controller.h"

namespace game {
namespace {

constexpr int kRays = 9;

}  // namespace

void FieldOfView::SetUp() {
  if (!edgeCollider) return;
  std::vector<Vec2> chain{Vec2(origin)};
  for (int i = 0; i < kRays; ++i) {
    // Nine rays bound eight gaps, hence kRays - 1: from 30 degrees with a fov of 60 they stand at
    // 30, 22.5 and so on down to -30.
    const float angle = startingAngle - fov * static_cast<float>(i) / static_cast<float>(kRays - 1);
    chain.push_back(Vec2(origin) + engine::DirectionOf(angle) * viewDistance);
  }
  chain.emplace_back();
  edgeCollider->SetEdge(chain);
}

void FieldOfView::ActiveBlackHole(float duration, float speed, Callback<> onDone) {
  GetObject().SetActive(true);
  suckDuration = duration;
  speedSucked = speed;
  collistionDetect.clear();
  // Must precede the early return: a timer left from an earlier use would shut a cone opened for
  // good.
  closing.Kill();
  if (duration <= 0.f) return;
  closing = Tween::CallAfterReal(this, duration, [this, onDone = std::move(onDone)] {
    collistionDetect.clear();
    // Switched off before onDone, so that a callback which opens the cone again is not undone.
    GetObject().SetActive(false);
    onDone();
  });
}

bool FieldOfView::HasSwallowed(Vec2 point) const {
  const auto player = parent.As<MainCharacter>();
  if (!player || !player->detectSuck) return false;
  const auto found = engine::Physics::OverlapCircle(point, kDetectorReach, 1u << kDetectorLayer);
  return found && found->GetObject().IsWithin(*player->detectSuck);
}

void FieldOfView::OnTriggerEnter(Collider& other) { Suck(other); }

void FieldOfView::OnTriggerStay(Collider& other) { Suck(other); }

bool FieldOfView::Suck(Collider& other) {
  const bool isHandled =
      std::ranges::any_of(collistionDetect, [&other](const Ref<Collider>& each) { return each.Get() == &other; });
  if (isHandled) return true;
  if (InGameDefine::CompareFishTag(other)) {
    const auto body = other.GetObject().Get<FishBody>();
    if (!body) return false;
    if (body->parent && !body->parent->IsState(FishStateType::Eaten)) body->parent->BeingSuck(*this);
  } else if (InGameDefine::CompareBoosterTag(other)) {
    const auto pickup = other.GetObject().GetInParents<BoosterController>();
    if (!pickup || !parent || !parent->isMain) return false;
    if (pickup->CanEat()) pickup->BeingSuck(*this);
  } else if (InGameDefine::CompareCreatureTag(other)) {
    const auto creature = other.GetObject().GetInParents<CreatureController>();
    if (!creature) return false;
    if (creature->IsActived()) creature->BeingSuck(*this);
  } else {
    return false;
  }
  // Keeps OnTriggerStay from sucking the same collider again. It is also listed when it could not
  // be sucked just now, such as a fish already Eaten, and is then not retried in this use.
  collistionDetect.emplace_back(other);
  return true;
}

}  // namespace game
