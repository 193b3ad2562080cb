/*
 * Creates a child object in the scene and returns the spawner component on it.
 */
#include "population/templates/booster_spawner_template.h"

#include "population/boosters/booster_spawner.h"

namespace game {

BoosterSpawner& AddBoosterSpawner(Object& scene) { return scene.AddChild("BoosterSpawner").Add<BoosterSpawner>(); }

}  // namespace game
