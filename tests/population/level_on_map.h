#pragma once

#include "data/save/user_save_data.h"
#include "engine/core/scene.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "lobby/screen/lobby_view.h"
#include "support/game_test.h"

namespace game {

/// The second level, moved to another map: the creatures are the map's, the fish and the goals the second level's.
/// The player's fish is in the water and past the offers when the test begins.
class LevelOnMapTest : public GameTest {
 protected:
  explicit LevelOnMapTest(const char* map) {
    driver.SkipFirstScene();
    UserSaveData::Ins()->curLevel = UserSaveData::Ins()->curConfig = 2;
    LobbyView::dataGame->mapConfig = Template::Load(map);
    Scene::Load("Game");
    driver.WaitUntil("the level", [] { return *GameController::IsReady; });
    GameEvent::OnLevelStart();  // as the loading screen does
    Play("swim 1\n");           // through the offers
  }
};

}  // namespace game
