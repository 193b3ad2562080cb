/*
 * Stages one meal in each direction by moving a body onto a mouth and letting half a second of
 * play settle the bite. Both tests take a swimming enemy from the running level and force its
 * level below or above the player's, so the outcome does not depend on what was spawned. Values to
 * compare with are read before the bodies meet.
 */
#include "engine/physics/body.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The first level with the player's fish landed, and its enemies as the spawner lets them loose.
class MealTest : public GameTest {
 protected:
  MealTest() { EnterFirstLevel(5); }

  static GameController& Level() { return *GameController::Ins(); }
  static MainCharacter& Player() { return *Level().MainChar(); }

  /// One that swims freely just now.
  static EnemyController& AnEnemy() {
    for (const auto& enemy : Scene::FindAll<EnemyController>()) {
      if (enemy->isActived && enemy->IsState(FishStateType::Moving) && enemy->CanEat()) return *enemy;
    }
    throw std::runtime_error("no enemy swims");
  }
  static Vec2 MouthOf(const Fish& fish, const FishCollideWith& mouth) {
    return mouth.GetObject().Position2D() - fish.GetObject().Position2D();
  }
};

TEST_F(MealTest, ThePlayerEatsASmallerFishAndIsPaidForIt) {
  EnemyController& prey = AnEnemy();
  prey.SetLevel(1);
  const float exp = Player().Exp();
  const int gold = Level().report.totalGold;
  prey.rigid->SetPosition(Player().collideWith->GetObject().Position2D());
  driver.Wait(0.5f);
  EXPECT_FALSE(prey.isActived);
  EXPECT_TRUE(Player().isActived);
  // A level-up spends experience, so the amount left can be lower than before the meal; a level
  // above the starting 2 therefore counts as a gain too.
  EXPECT_TRUE(Player().Exp() > exp || Player().Level() > 2);
  EXPECT_GT(Level().report.TotalScore(), 0);
  EXPECT_EQ(Level().report.totalGold, gold + prey.Gold() * Player().RewardFactor());
}

TEST_F(MealTest, ABiggerFishEatsThePlayerWhoFallsInAgain) {
  const int lives = Level().ExtraLife();
  EnemyController& hunter = AnEnemy();
  hunter.SetLevel(9);
  // The buff has to go before the two touch, because this test needs a player that can be eaten.
  Player().RemoveBuff(BuffDefine::Invisible);
  const Vec2 mouth = hunter.GetObject().Position2D() + MouthOf(hunter, *hunter.fishCollideWith);
  Player().rigid->SetPosition(mouth);
  driver.Wait(0.5f);
  EXPECT_FALSE(Player().isActived);
  EXPECT_TRUE(hunter.isActived);
  EXPECT_EQ(Level().ExtraLife(), lives - 1);
  // The life is already gone at the bite; the longer wait covers the return to play.
  driver.Wait(4.f);
  EXPECT_TRUE(Player().isActived);
  EXPECT_EQ(Player().LocalScale().x, Player().NormalScale().x);
}

}  // namespace
}  // namespace game
