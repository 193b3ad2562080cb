/*
 * Registers BuildTutorialScene in the catalog under kTutorialScene.
 */
#include "tutorial/templates/register.h"

#include "tutorial/templates/tutorial_scene.h"

namespace game {

void RegisterTutorial(Catalog& catalog) { catalog.AddScene(kTutorialScene, BuildTutorialScene); }

}  // namespace game
