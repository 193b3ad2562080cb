/*
 * Walks through every level of the level table in one run: loads its scene, checks what stands
 * there, then goes back to the lobby. The choice of level travels through shared state, the user
 * save and LobbyView::dataGame, which has to be filled before the scene loads.
 * GameController::IsReady paces the loop in both directions.
 */
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "lobby/screen/lobby_view.h"
#include "population/map/map_in_game_config.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

class LevelSceneTest : public GameTest {
 protected:
  LevelSceneTest() { driver.SkipFirstScene(); }

  /// Enters the level as the loading screen does, and waits until it stands.
  const LevelConfigData& Enter(const LevelConfigData& level) {
    UserSaveData::Ins()->curLevel = level.level;
    UserSaveData::Ins()->curConfig = level.level;
    const MapConfigData* map = Database::mapConfig()->GetMap(level.mapConfig);
    EXPECT_THAT(map, NotNull()) << level.mapConfig;
    // A missing map is recorded by the expectation above without stopping, so this falls back to
    // an empty template instead of reading through null.
    LobbyView::dataGame->mapConfig = map ? map->mapConfigAR.Load() : Template();
    const bool timed = level.gameMode != GameMode::Normal;
    Scene::Load(timed ? "Game Time Mode" : "Game");
    driver.WaitUntil("the level", [] { return *GameController::IsReady; });
    return level;
  }
};

TEST_F(LevelSceneTest, EveryLevelStandsInItsSceneAndShowsTwelveUnitsAcross) {
  const std::vector<LevelConfigData> levels = Database::levelConfig()->levelConfig;
  ASSERT_FALSE(levels.empty());
  for (const LevelConfigData& level : levels) {
    SCOPED_TRACE(level.level);
    Enter(level);
    const GameController& controller = *GameController::Ins();
    EXPECT_EQ(controller.gameLevel, level.level);
    EXPECT_EQ(controller.Mode(), level.gameMode);
    ASSERT_TRUE(controller.mapConfig);
    ASSERT_TRUE(controller.MainChar());
    EXPECT_EQ(controller.MainChar()->Level(), 2);
    const Vec2 start = controller.MainChar()->GetObject().Position2D();
    // No time is driven between the wait and this reading, so the fish is still at the top of its
    // fall, kFallHeight above the rebirth point.
    EXPECT_NEAR(start.y - controller.mapConfig->RebirthPosition().y, MainCharacter::kFallHeight, 1e-3f);
    EXPECT_FALSE(*GameController::IsHandle);
    EXPECT_TRUE(controller.report.menuReports[0].isActive);
    EXPECT_EQ(controller.report.allFishMenu.back().nameFish, std::vector<std::string>{LevelReport::kStarfish});

    driver.Wait(0.5f);
    EXPECT_NEAR(engine::Camera::Main()->View().Size().x, 12.f, 0.1f);
    Scene::Load("Lobby");
    // The flag must drop before the next level is entered; otherwise that wait would pass at once
    // on the old level's readiness.
    driver.WaitUntil("the lobby", [] { return !*GameController::IsReady; });
  }
}

}  // namespace
}  // namespace game
