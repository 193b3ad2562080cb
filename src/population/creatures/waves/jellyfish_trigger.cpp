#include "population/creatures/waves/jellyfish_trigger.h"

#include "engine/physics/collider.h"
#include "foundation/ext/vector_ext.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "population/creatures/creature_controller.h"

namespace game {

void JellyfishCreator::SetLevelEnd(bool isEnded) {
  for (const auto& trigger : triggers) trigger.As<JellyfishTrigger>()->levelEnd = isEnded;
}

void JellyfishTrigger::SetUp(WaveCreator& creator, Template creature) {
  levelEnd = false;
  WaveTrigger::SetUp(creator, std::move(creature));
}

void JellyfishTrigger::Spawn() {
  // After a restart its wave may be activated again while its jellyfish is still under way.
  if (current) return;
  const Rect zone = spawnZone->Bounds();
  const Vec2 start = VectorExt::RandomPointInRectangle({zone.min.x, zone.max.y}, {zone.max.x, zone.min.y});
  current = PoolSystemNoSingleton::RequireObject<CreatureController>(sample);
  current->SetUp(SetUpData{delayWhenSwim, timeMovement, this, start});
}

}  // namespace game
