#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace game {

class EnemyController;
class FlockController;
class MainCharacter;

/// Makes `root` the playable fish of that rig. Until it is set up it only idles, so the lobby can show it.
MainCharacter& BuildPlayer(Object& root, std::string_view id);

/// Makes `root` the enemy of that species. With a `flock` it is a member of that school, and moves only as one.
EnemyController& BuildEnemy(Object& root, std::string_view id, Ref<FlockController> flock = {});

/// Adds "Fish/<id>" for every playable fish and every enemy.
void RegisterFish(Catalog& catalog);

}  // namespace game
