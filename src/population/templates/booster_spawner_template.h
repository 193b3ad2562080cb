/*
 * Declares the call that puts a booster spawner into a scene.
 */
#pragma once

#include "foundation/prelude.h"

namespace game {

class BoosterSpawner;

BoosterSpawner& AddBoosterSpawner(Object& scene);

}  // namespace game
