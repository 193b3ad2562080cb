/*
 * Spawns mines for their posts and bursts those of the wave that is being left.
 */
#include "population/creatures/waves/miner_trigger.h"

#include "foundation/pool/pool_system_no_singleton.h"
#include "population/creatures/creature_controller.h"

namespace game {

void MinerCreator::LeaveWave() {
  for (const auto& trigger : triggers) {
    if (trigger->wave != curWave) continue;
    // `Clear` calls off only a replacement; a first mine still waiting for its start delay is
    // stopped here.
    trigger->StopRoutines();
    trigger->Clear();
  }
}

void MinerTrigger::ForceExplosion() {
  if (current) current->ForceTrigger();
}

void MinerTrigger::Spawn() {
  Clear();
  if (IsEnded()) return;
  current = PoolSystemNoSingleton::RequireObjectAt(sample, minerSpawn->Position()).Get<CreatureController>();
  current->SetUp(Ref<MinerTrigger>(this));
}

}  // namespace game
