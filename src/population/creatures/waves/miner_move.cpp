/*
 * Moves a mine in two states, first towards its post and then bobbing around it, and sets it off
 * when a fish touches it. An explosion hides the mine, leaves an effect in its place and tells the
 * trigger, which arranges the replacement.
 */
#include "population/creatures/waves/miner_move.h"

#include "foundation/pool/pool_system_no_singleton.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "level/game_event.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/waves/miner_trigger.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kBobHeight = 0.3f;

}  // namespace

// The trigger's set-up must pass exactly a `Ref<MinerTrigger>`; other contents make the cast
// throw.
void C_MinerMove::Enable(const std::any& data) { trigger = std::any_cast<Ref<MinerTrigger>>(data); }

void C_MinerMove::UpdateMove() {
  Object& mine = Controller()->GetObject();
  const Vec3 post = trigger->GetObject().Position();
  if (state == MoveState::Idle) {
    // The bobbing starts from a sine of 0, so the mine leaves its post without a jump and then
    // stays within 0.3 above and below it.
    mine.SetPosition(post + Vec3(0.f, kBobHeight * std::sin(time), 0.f));
    time += Time::Delta();
    return;
  }
  mine.SetPosition(engine::MoveTowards(mine.Position(), post, Controller()->movementSpeed * Time::Delta()));
  if (engine::Distance(mine.Position2D(), post) >= kArrivalDistance) return;
  // Closes the last gap, of less than 0.01, before the bobbing takes over.
  mine.SetPosition(post);
  state = MoveState::Idle;
}

void C_MinerMove::Hide() {
  Object& mine = Controller()->GetObject();
  // A mine that is already hidden must not leave a second effect.
  if (!mine.IsActive()) return;
  mine.SetActive(false);
  PoolSystemNoSingleton::RequireObjectAt(Controller()->vfxObject, mine.Position());
}

void C_MinerMove::ForceTrigger() {
  // The mine has to be gone before the trigger is told, because a replacement may be spawned
  // within that call.
  Hide();
  trigger->CheckCanSpawn();
  GameEvent::OnShakeCamera();
}

void C_MinerMove::TriggerEnter(Collider& other) {
  const auto fish = FishBody::FishOf(other);
  if (!fish || fish->IsHaveBuff(BuffDefine::Invisible)) return;
  // A shield of 2 drops to 1 and the fish takes no damage; at 0 the fish takes 1 damage.
  fish->Shield() > 0 ? fish->SetShield(fish->Shield() - 1) : fish->OnDamage(1);
  ForceTrigger();
  fish->isMain ? Controller()->ReportMeeting() : GameEvent::OnDeadWithOtherFish(fish);
}

}  // namespace game
