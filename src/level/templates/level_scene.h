#pragma once

#include "foundation/prelude.h"

namespace game {

/// A level scene: the cameras, the level controller with its offers, the spawners and the interface. The map and the
/// player's fish come when the controller sets the level up. `timed` makes the scene of the timed levels.
void BuildLevelScene(Object& scene, bool timed);

}  // namespace game
