#pragma once

#include "foundation/prelude.h"

namespace game {

class EnemySpawner;
class GameController;

/// Adds a level's enemy spawner to its scene.
EnemySpawner& AddEnemySpawner(Object& scene, GameController& controller);

}  // namespace game
