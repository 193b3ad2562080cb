/*
 * Enters levels straight from the database and follows single fish through situations that depend
 * on timing or on the map's edges. Enter() has to come first in a test, since it picks the level
 * entry that Entry() reads and waits until the level is ready. One test layers a stun and a lure
 * on the same fish; the other sends golden fish across the map while the player is held in a
 * corner.
 */
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "lobby/screen/lobby_view.h"
#include "population/map/map_in_game_config.h"
#include "population/movement/enemy_move_type.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

class SpawnSlotTest : public GameTest {
 protected:
  SpawnSlotTest() { driver.SkipFirstScene(); }

  void Enter(int number) {
    for (const LevelConfigData& each : Database::levelConfig()->levelConfig) {
      if (each.level == number) level = &each;
    }
    // ASSERT_THAT returns from the function on failure, so Enter() has to stay void.
    ASSERT_THAT(level, NotNull());
    UserSaveData::Ins()->curLevel = level->level;
    UserSaveData::Ins()->curConfig = level->level;
    // The map is handed over through the lobby's data, which must be filled before the scene
    // loads.
    LobbyView::dataGame->mapConfig = Database::mapConfig()->GetMap(level->mapConfig)->mapConfigAR.Load();
    Scene::Load(level->gameMode != GameMode::Normal ? "Game Time Mode" : "Game");
    driver.WaitUntil("the level", [] { return *GameController::IsReady; });
  }

  /// The level's entry for the fish `name`.
  EnemyConfig Entry(const std::string& name) const {
    // Compares the name with the first fish of an entry, so a name further down its list is not
    // found. A missing name throws, which fails the test with that name in the message.
    for (const EnemyConfigGroup& group : level->Enemies()) {
      for (const EnemyConfig& entry : group.fishes) {
        if (!entry.fishConfigs.empty() && entry.fishConfigs.front()->nameFish == name) return entry;
      }
    }
    throw std::runtime_error("no entry for " + name);
  }

  std::vector<Ref<EnemyController>> LiveFish() const {
    std::vector<Ref<EnemyController>> live;
    for (const auto& fish : Scene::FindAll<EnemyController>()) {
      if (fish->isActived) live.push_back(fish);
    }
    return live;
  }

  // Points into the database's list and is null until Enter() has found the level.
  const LevelConfigData* level = nullptr;
};

TEST_F(SpawnSlotTest, AFishLuredWhenTheStunEndsThawsWhenTheLureLetsGo) {
  Enter(2);
  // Two are needed: one to lure and one to show when the stun ends by itself.
  driver.WaitUntil("fish", [this] { return LiveFish().size() >= 2; });
  const std::vector<Ref<EnemyController>> fish = LiveFish();
  GameEvent::OnBoosterStun(1.f);
  driver.Wait(0.1f);
  for (const auto& each : fish) ASSERT_TRUE(each->IsHaveBuff(BuffDefine::Stun));

  Object& lure = Object::Create("Lure");
  lure.SetPosition(Vec2(0.f, -40.f));
  const Ref<EnemyController> lured = fish[0], free = fish[1];
  // The lure starts 0.1 s after the stun of 1 s and lasts 2 s, so it ends at 2.1 s. The checks
  // below fall at 1.4 s, between the two ends, and at 2.4 s, after both.
  lured->AddTimedBuff(BuffDefine::Attract, 0.f, 2.f, Ref<Object>(lure));
  driver.Wait(0.1f);
  ASSERT_TRUE(lured->IsState(FishStateType::Attract));

  driver.Wait(1.2f);  // the stun is over, but not for the fish on the line
  EXPECT_FALSE(free->IsHaveBuff(BuffDefine::Stun));
  EXPECT_TRUE(lured->IsHaveBuff(BuffDefine::Stun));

  driver.Wait(1.f);  // and the lure lets go
  ASSERT_TRUE(lured->isActived);
  EXPECT_FALSE(lured->IsHaveBuff(BuffDefine::Attract));
  EXPECT_FALSE(lured->IsHaveBuff(BuffDefine::Stun));
}

TEST_F(SpawnSlotTest, AGoldenFishCrossesTheMapInItsWater) {
  Enter(6);
  GameEvent::OnLevelStart();
  Play("swim 1");
  // Near a top corner the view shows the sky, and the line from a side through the view runs steeply.
  const auto map = MapInGameConfig::Instance();
  ASSERT_TRUE(map->waterPoint);
  const float waterLine = map->waterPoint->Position2D().y;
  MainCharacter& player = *GameController::Ins()->MainChar();
  // Keeps the player from eating the golden fish, which would end a crossing early.
  player.ActiveEatCollide(false);
  const Vec2 corner(map->topLeft->Position2D().x + 1.f, waterLine - 3.f);

  const EnemyConfig entry = Entry("golden_fish");
  const EnemyConfigIngame stats(entry);
  FishConfig& golden = *entry.fishConfigs.front();
  for (int crossing = 0; crossing < 12; ++crossing) {
    // Renewed for each crossing. Its 60 s outlast the longest one, 0.5 s of waiting and 40 s of
    // swimming.
    player.AddBuff(BuffDefine::Invisible, 0.f, 60.f);
    player.rigid->SetPosition(corner);
    driver.Wait(0.5f);
    const auto fish = PoolSystemNoSingleton::RequireObject<EnemyController>(golden.Model());
    fish->Active(golden.nameFish, golden.nameAnalytic, 1, 1, stats, player.Level(), {EnemyMoveType::Random}, {});
    // Both start beyond any real height, so the first sample replaces them.
    float highest = -1e9f, lowest = 1e9f;
    for (float seconds = 0.f; fish->isActived && seconds < 40.f; seconds += 0.1f) {
      // Put back before each step of 0.1 s, so that the player does not drift out of the corner
      // during the crossing.
      player.rigid->SetPosition(corner);
      driver.Wait(0.1f);
      highest = std::max(highest, fish->rigid->Position().y);
      lowest = std::min(lowest, fish->rigid->Position().y);
    }
    // Tells a fish that finished its crossing from one still swimming when the 40 s ran out.
    EXPECT_FALSE(fish->isActived) << "crossing " << crossing;
    EXPECT_LE(highest, waterLine) << "crossing " << crossing;
    EXPECT_GE(lowest, map->LimitBot()) << "crossing " << crossing;
  }
}

}  // namespace
}  // namespace game
