/*
 * Creates the object for a level's enemy spawner and sets its game controller before handing it
 * back.
 */
#include "population/templates/enemy_spawner_template.h"

#include "level/game_controller.h"
#include "population/spawning/enemy_spawner.h"

namespace game {

EnemySpawner& AddEnemySpawner(Object& scene, GameController& controller) {
  auto& spawner = scene.AddChild("EnemySpawner").Add<EnemySpawner>();
  spawner.controller = controller;
  return spawner;
}

}  // namespace game
