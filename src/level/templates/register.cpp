/*
 * Hands the catalog two level scenes that differ only in the flag given to one shared builder,
 * then the fish.
 */
#include "level/templates/register.h"

#include "level/templates/fish_templates.h"
#include "level/templates/level_scene.h"

namespace game {

void RegisterLevel(Catalog& catalog) {
  catalog.AddScene("Game", [](Object& scene) { BuildLevelScene(scene, false); });
  catalog.AddScene("Game Time Mode", [](Object& scene) { BuildLevelScene(scene, true); });
  RegisterFish(catalog);
}

}  // namespace game
