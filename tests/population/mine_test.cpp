#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/core/scene.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "lobby/screen/lobby_view.h"
#include "population/boosters/booster_controller.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/waves/miner_move.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

/// The second level, moved to a map with mines.
class MineTest : public GameTest {
 protected:
  MineTest() {
    driver.SkipFirstScene();
    UserSaveData::Ins()->curLevel = UserSaveData::Ins()->curConfig = 2;
    LobbyView::dataGame->mapConfig = Template::Load("Maps/kelp_2");
    Scene::Load("Game");
    driver.WaitUntil("the level", [] { return *GameController::IsReady; });
    GameEvent::OnLevelStart();  // as the loading screen does
    Play("swim 1\n");           // through the offers
  }

  /// The player bites a stun pickup.
  static void Stun() {
    MainCharacter& player = *GameController::Ins()->MainChar();
    const Vec3 mouth = player.collideWith->GetObject().Position();
    const auto pickup =
        PoolSystemNoSingleton::RequireObjectAt(Template::Load("Boosters/stun"), mouth).Get<BoosterController>();
    pickup->Active("Stun", 0.f, 0.5f, {Owner::Application(), [](Ref<BoosterController>) {}});
    pickup->BeingEaten(*player.collideWith);
  }

  static int LiveMines() {
    int count = 0;
    for (const auto& creature : Scene::FindAll<CreatureController>()) {
      if (creature->moveType == CreatureMoveType::Miner) ++count;
    }
    return count;
  }
};

TEST_F(MineTest, TheStunSetsOffEveryMineAndEachPostGetsOneBack) {
  driver.WaitUntil("mines", [] { return LiveMines() > 0; });
  driver.Wait(1.f);
  const int posts = LiveMines();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Stun();
    driver.Wait(0.3f);
    EXPECT_EQ(LiveMines(), 0);
    driver.Wait(5.5f);  // each post sends up a new one after its delay
    EXPECT_EQ(LiveMines(), posts);
  }
}

}  // namespace
}  // namespace game
