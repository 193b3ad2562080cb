/*
 * Releases pickups into a running level and checks what they do to the player when bitten, sucked
 * in, missed or taken at a bad moment. Release() stands in for the level's own spawning and hands
 * each pickup a callback that counts in `ended`, so a test can tell a pickup that ended once from
 * one that ended twice. Effects are read from the GameController and the player's fish.
 */
#include "engine/physics/body.h"
#include "foundation/ext/list_ext.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "population/boosters/booster_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

class PickupTest : public GameTest {
 protected:
  PickupTest() {
    // The daily gift that the level has unlocked is taken care of, so the lobby goes straight to the level.
    Play(
        "set /tutorialStep 99\nset /curLevel 7\nset /userDailyReward/markCanShowTutDailyReward 2\n"
        "set /userDailyReward/isFirstTimeGetDailyReward false\nuntil scene Lobby\nswim 1\n");
    EXPECT_TRUE(*GameController::IsHandle);
  }

  MainCharacter& Player() const { return *GameController::Ins()->MainChar(); }

  Ref<BoosterController> Release(const char* kind, Vec2 at, float value = 1.f) {
    const auto pickup =
        PoolSystemNoSingleton::RequireObjectAt(Template::Load(fmt::format("Boosters/{}", kind)), Vec3(at, 0.f))
            .Get<BoosterController>();
    // The callback captures the test itself, so a pickup released here must not end after the test
    // object is gone.
    pickup->Active(kind, value, 3.f, {Owner::Application(), [this](Ref<BoosterController>) { ++ended; }});
    return pickup;
  }

  // Counts the end of a pickup whether it was taken or left the map.
  int ended = 0;
};

TEST_F(PickupTest, AnExtraLifeTakesEffectOnceWhetherItIsBittenOrSuckedIn) {
  const int lives = GameController::Ins()->ExtraLife();
  const auto bitten = Release("extra_life", Player().collideWith->GetObject().Position2D());
  // Both calls come in the same frame, before the pickup has gone. If the second were not ignored,
  // the lives would rise by two or `ended` would reach 2.
  bitten->BeingEaten(*Player().collideWith);
  bitten->BeingSuck(*Player().fov);  // a second taker is ignored
  driver.Wait(0.5f);
  EXPECT_FALSE(bitten->GetObject().IsActive());
  EXPECT_EQ(GameController::Ins()->ExtraLife(), lives + 1);
  EXPECT_EQ(ended, 1);

  // 1.5 units in front of the mouth's side, so the suction has to draw the pickup in. The sign
  // follows the way the fish faces.
  const Vec2 ahead = Player().GetObject().Position2D() + Vec2(Player().facingRight ? 1.5f : -1.5f, 0.f);
  const auto sucked = Release("extra_life", ahead);
  Play("tap Suck\n");
  driver.WaitUntil("the pickup swallowed", [&] { return !sucked->GetObject().IsActive(); });
  EXPECT_EQ(GameController::Ins()->ExtraLife(), lives + 2);
  EXPECT_EQ(ended, 2);
}

TEST_F(PickupTest, AThrownStarfishIsSuckedInLikeAnyPickupAndScores) {
  const int score = GameController::Ins()->report.TotalScore();
  const Vec2 ahead = Player().GetObject().Position2D() + Vec2(Player().facingRight ? 1.5f : -1.5f, 0.f);
  const auto starfish = Release("starfish_mermaid", ahead);
  Play("tap Suck\n");
  driver.WaitUntil("the starfish swallowed", [&] { return !starfish->GetObject().IsActive(); });
  EXPECT_EQ(ended, 1);
  driver.Wait(2.f);  // the score label flies to the counter
  EXPECT_GT(GameController::Ins()->report.TotalScore(), score);
}

TEST_F(PickupTest, APickupThatNobodyTakesLeavesByTheTopWithoutEffect) {
  const int lives = GameController::Ins()->ExtraLife();
  // Four units to the side of the player and high up, so that it leaves without being touched.
  const auto pickup = Release("extra_life", Vec2(Player().GetObject().Position2D().x + 4.f, 9.f));
  driver.WaitUntil("the pickup gone", [&] { return !pickup->GetObject().IsActive(); });
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(GameController::Ins()->ExtraLife(), lives);
}

/// A pickup bitten by the player's fish in the moment that a bigger fish is swallowing it, on its last life.
class ABittenPickup : public PickupTest, public WithParamInterface<const char*> {};

TEST_P(ABittenPickup, GivesNothingToAFishEatenBeforeItIsSwallowed) {
  GameController& level = *GameController::Ins();
  // The hunter's bite takes this life, which is why 0 is expected at the end. An extra life that
  // still took effect would show as a higher count.
  level.SetExtraLife(1);
  const auto hunters = Scene::FindAll<EnemyController>();
  const auto hunter = std::ranges::find_if(hunters, [](const auto& fish) { return fish->isActived && fish->CanEat(); });
  ASSERT_NE(hunter, hunters.end());
  (*hunter)->SetLevel(9);
  // The level starts with the fish protected by this buff, and the hunter could not eat it.
  Player().RemoveBuff(BuffDefine::Invisible);
  Player().rigid->SetPosition((*hunter)->fishCollideWith->GetObject().Position2D());
  driver.Frame();
  // The rest makes sense only while the fish is being swallowed, so the test stops here if the
  // hunter missed.
  ASSERT_TRUE(Player().IsState(FishStateType::Eaten));
  driver.Wait(0.1f);  // its own mouth is still open as it is pulled in

  const auto pickup = Release(GetParam(), Player().collideWith->GetObject().Position2D(), 2.f);
  pickup->BeingEaten(*Player().collideWith);
  driver.Wait(0.5f);
  EXPECT_FALSE(pickup->GetObject().IsActive());
  // These three checks cover the three kinds in turn. They run for all of them, so a new kind
  // needs a check of its own effect here.
  EXPECT_EQ(level.ExtraLife(), 0);
  EXPECT_FALSE(Player().BoostSpeedActive());
  EXPECT_EQ(Player().Shield(), 0);
  Play("until tappable UILose/GiveUp");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ABittenPickup, Values("extra_life", "speed_boost", "shield_fish"));

TEST_F(PickupTest, AFishThatWinsDuringAPiranhaRushStaysOutOfReachAfterIt) {
  const auto smaller = [this] {
    return ListExt::HaveAny(Scene::FindAll<EnemyController>(),
                            [this](const auto& fish) { return fish->isActived && fish->Level() < Player().Level(); });
  };
  driver.WaitUntil("a smaller fish", smaller);
  const auto rush = Release("first_fury", Player().collideWith->GetObject().Position2D());  // hops of 3 s
  rush->BeingEaten(*Player().collideWith);
  driver.Wait(0.5f);
  // The rush itself switches eating off. This is the state that its end would normally undo.
  ASSERT_FALSE(Player().CanEat());

  int completed = 0;
  GameEvent::OnLevelComplete->Add(Owner::Application(), [&completed] { ++completed; });
  for (int stage = 0; stage < 8; ++stage) Player().LevelUp();  // the last level, in mid-rush
  // More level-ups than needed must still complete the level once.
  ASSERT_EQ(completed, 1);
  driver.WaitUntil("the rush over", [this] { return !Player().IsHaveBuff(BuffDefine::Root); }, 20.f);
  // The end of the rush must not give back the ability to eat once the level is won.
  EXPECT_FALSE(Player().CanEat());
}

}  // namespace
}  // namespace game
