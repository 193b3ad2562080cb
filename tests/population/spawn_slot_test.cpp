#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/core/scene.h"
#include "level/fish/enemy_controller.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "lobby/screen/lobby_view.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

class SpawnSlotTest : public GameTest {
 protected:
  SpawnSlotTest() { driver.SkipFirstScene(); }

  void Enter(int number) {
    const LevelConfigData* level = nullptr;
    for (const LevelConfigData& each : Database::levelConfig()->levelConfig) {
      if (each.level == number) level = &each;
    }
    ASSERT_THAT(level, NotNull());
    UserSaveData::Ins()->curLevel = level->level;
    UserSaveData::Ins()->curConfig = level->level;
    LobbyView::dataGame->mapConfig = Database::mapConfig()->GetMap(level->mapConfig)->mapConfigAR.Load();
    Scene::Load(level->gameMode != GameMode::Normal ? "Game Time Mode" : "Game");
    driver.WaitUntil("the level", [] { return *GameController::IsReady; });
  }

  std::vector<Ref<EnemyController>> LiveFish() const {
    std::vector<Ref<EnemyController>> live;
    for (const auto& fish : Scene::FindAll<EnemyController>()) {
      if (fish->isActived) live.push_back(fish);
    }
    return live;
  }
};

TEST_F(SpawnSlotTest, AFishLuredWhenTheStunEndsThawsWhenTheLureLetsGo) {
  Enter(2);
  driver.WaitUntil("fish", [this] { return LiveFish().size() >= 2; });
  const std::vector<Ref<EnemyController>> fish = LiveFish();
  GameEvent::OnBoosterStun(1.f);
  driver.Wait(0.1f);
  for (const auto& each : fish) ASSERT_TRUE(each->IsHaveBuff(BuffDefine::Stun));

  Object& lure = Object::Create("Lure");
  lure.SetPosition(Vec2(0.f, -40.f));
  const Ref<EnemyController> lured = fish[0], free = fish[1];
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

}  // namespace
}  // namespace game
