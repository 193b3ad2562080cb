/*
 * Checks growth, shields, boosts, death, steering, dashes and jumps of the player fish against
 * numbers worked out from the fixture's small config. Tests act on the fish directly or through
 * the stick, and drive game time where the result needs it. Dash expectations are computed from
 * the skill table, so they follow the data. Motion that must not depend on the frame step is
 * repeated at three rates.
 */
#include "data/database.h"
#include "level/buffs/buff.h"
#include "level/game_event.h"
#include "player_fixture.h"
#include "population/boosters/companions/shield_fish.h"

namespace game {
namespace {

using testing::FloatNear;

struct Gain {
  float exp;
  bool doubleFish;
  int level;
  float left;
};

class GrowthTest : public PlayerTest, public testing::WithParamInterface<Gain> {};

TEST_P(GrowthTest, AGainIsDoubledAndGrowsOneLevelAtMost) {
  StartPlay();
  fish->SetIsX2Fish(GetParam().doubleFish);
  fish->GainExp(GetParam().exp);
  EXPECT_EQ(fish->Level(), GetParam().level);
  EXPECT_FLOAT_EQ(fish->Exp(), GetParam().left);
}

// Gains are doubled, and the X2 state doubles them again. The first stage costs 10: a gain of 4
// gives 8 and stays, 6 gives 12 and leaves 2 after the level-up, 6 with X2 gives 24 and leaves 14.
// That 14 would pay for the next stage at 12, but one gain buys one level; 40 likewise leaves 70.
INSTANTIATE_TEST_SUITE_P(Gains, GrowthTest,
                         testing::Values(Gain{4, false, 2, 8}, Gain{6, false, 4, 2}, Gain{6, true, 4, 14},
                                         Gain{40, false, 4, 70}));

TEST_F(PlayerTest, TheLastStageCompletesTheLevelAndMakesTheFishUneatable) {
  int completions = 0;
  GameEvent::OnLevelComplete->Add(fish, [&completions] { ++completions; });
  StartPlay();
  // Set after StartPlay so that the check below shows the last level-up clearing it.
  fish->onDead = {fish, [](Ref<Fish>) {}};
  for (int i = 0; i < 3; ++i) fish->LevelUp();
  EXPECT_EQ(fish->Level(), 8);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(fish->CanEat());
  EXPECT_FALSE(fish->onDead);
  // Beyond the table, the last size holds; and growth stops.
  EXPECT_EQ(fish->NormalScale(), Vec3(2.2f, 2.2f, 1.f));
  fish->GainExp(100);
  EXPECT_EQ(fish->Level(), 8);
  EXPECT_EQ(completions, 1);
}

TEST_F(PlayerTest, ANewStageGrowsTheModelAndAFishThatIsNotInPlayGainsNothing) {
  fish->SetUp(1, 2, config);
  fish->GainExp(100);
  EXPECT_EQ(fish->Level(), 2);
  fish->StartLevel();
  fish->LevelUp();
  EXPECT_FLOAT_EQ(fish->Exp(), 0);
  driver.Wait(0.5f);
  EXPECT_EQ(fish->Model().LocalScale(), Vec3(1.5f, 1.5f, 1.f));
}

TEST_F(PlayerTest, EachBiteOnAGuardedFishCostsOneGuardianAndTwoSecondsOfSafety) {
  StartPlay();
  std::vector<Ref<ShieldFish>> guardians;
  for (int i = 0; i < 2; ++i) {
    Object::Create("Guardian", {}, [&](Object& root) {
      auto& guardian = root.Add<ShieldFish>();
      guardian.model = &root.AddChild("Model");
      guardians.push_back(&guardian);
    });
    guardians.back()->SetUp(*fish);
  }
  ASSERT_EQ(fish->Shield(), 2);
  // Lowering the value is what counts as a bite: the first guardian goes and the fish cannot be
  // eaten for two seconds, which the 2.2 second wait just outlasts.
  fish->SetShield(fish->Shield() - 1);
  EXPECT_EQ(fish->Shield(), 1);
  EXPECT_FALSE(guardians[0]->GetObject().IsActive());
  EXPECT_TRUE(guardians[1]->GetObject().IsActive());
  EXPECT_FALSE(fish->CanEat());
  driver.Wait(2.2f);
  EXPECT_TRUE(fish->CanEat());
  fish->SetShield(fish->Shield());
  EXPECT_EQ(fish->Shield(), 1);
}

TEST_F(PlayerTest, ASecondSpeedPickupStartsTheTimeAgain) {
  StartPlay();
  fish->BoosterSpeed(2.f, 3.f);
  EXPECT_FLOAT_EQ(fish->curSpeed, 2 * kSpeed);
  driver.Wait(1.f);
  fish->BoosterSpeed(2.f, 3.f);
  // The first boost would have ended at 3 seconds. At 3.5 the speed must still hold, and at 4.1 it
  // must be gone, as the second pickup at 1 second runs until 4.
  driver.Wait(2.5f);
  EXPECT_TRUE(fish->BoostSpeedActive());
  driver.Wait(0.6f);
  EXPECT_FALSE(fish->BoostSpeedActive());
  EXPECT_FLOAT_EQ(fish->curSpeed, kSpeed);
}

TEST_F(PlayerTest, ADeathEndsTheBoostAndAReviveKeepsLevelAndExperience) {
  StartPlay();
  // 7 doubles to 14, which pays the 10 for level 4 and leaves the 4 that must survive the revive.
  fish->GainExp(7);
  fish->BoosterSpeed(2.f, 30.f);
  fish->OnDamage(1);
  EXPECT_FALSE(fish->isActived);
  EXPECT_FALSE(fish->BoostSpeedActive());
  fish->TryAgain();
  EXPECT_TRUE(fish->isActived);
  EXPECT_EQ(fish->Hp(), 1);
  EXPECT_EQ(fish->Level(), 4);
  EXPECT_FLOAT_EQ(fish->Exp(), 4);
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
  EXPECT_TRUE(fish->collideWith->GetObject().IsActive());
}

TEST_F(PlayerTest, ARestartWithALivingFishGivesItTheSizeOfItsNewLevel) {
  StartPlay();
  fish->LevelUp();
  fish->SetLevel(2);  // as the level controller does
  fish->TryAgain();
  driver.Wait(0.5f);
  EXPECT_EQ(fish->Model().LocalScale(), Vec3(1.f, 1.f, 1.f));
  EXPECT_TRUE(fish->isActived);
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
}

// Steering

TEST_F(PlayerTest, ATinySwipeSwimsAtHalfSpeedAndAConfusedFishSwimsTheOtherWay) {
  StartPlay();
  stick->Hold({0.1f, 0.f});
  driver.Wait(1.f);
  // A deflection of 0.1 still gives 2.5 units in a second, not the 0.5 that scaling by the stick
  // would give.
  EXPECT_THAT(Position().x, FloatNear(0.5f * kSpeed, 0.1f));
  EXPECT_TRUE(fish->facingRight);

  // The stick stays where it is; the reversed factor alone carries the fish back over the same 2.5
  // units.
  fish->SetDirectionMove(-1.f);
  driver.Wait(1.f);
  EXPECT_THAT(Position().x, FloatNear(0.f, 0.1f));
  EXPECT_FALSE(fish->facingRight);
}

TEST_F(PlayerTest, TheTiltIsSlightAndLevelsOutWhenTheStickIsLetGo) {
  StartPlay();
  stick->Hold({0.f, 1.f});
  driver.Wait(1.f);
  EXPECT_THAT(Tilt(), FloatNear(6.f, 0.01f));
  stick->Hold({-0.3f, 1.f});  // turning round keeps the nose up
  driver.Wait(1.f);
  EXPECT_THAT(Tilt(), FloatNear(6.f, 0.01f));
  stick->Hold({});
  driver.Wait(0.15f);
  // Levelling out from 6 takes about 0.3 seconds, so halfway through the tilt is near 3; the wide
  // tolerance allows for the frame step.
  EXPECT_THAT(Tilt(), FloatNear(3.f, 0.4f));
  driver.Wait(0.3f);
  EXPECT_THAT(Tilt(), FloatNear(0.f, 0.01f));
}

TEST_F(PlayerTest, TheFishStopsAtTheEdgeOfTheMap) {
  AddMap();
  StartPlay();
  Place({48.f, 0.f});
  stick->Hold({1.f, 0.f});
  driver.Wait(1.f);
  EXPECT_THAT(Position().x, FloatNear(50.f, 0.01f));
}

TEST_F(PlayerTest, ADashAtRestGoesStraightAheadAndStopsAtTheEdge) {
  AddMap();
  StartPlay();
  const SkillConfigData& dash = *Database::skillConfig()->SpeedBoostConfig();
  // Dash length is the speed times the boost value; the duration only tells the test how long to
  // wait.
  const float reach = kSpeed * dash.valueBoost;
  fish->Flip();
  fish->ActiveDash();
  EXPECT_TRUE(fish->isDash);
  driver.Wait(dash.duration + 0.1f);
  EXPECT_FALSE(fish->isDash);
  EXPECT_THAT(Position().x, FloatNear(-reach, 0.05f));

  Place({49.f, 0.f});
  fish->Flip();
  fish->ActiveDash();
  driver.Wait(dash.duration + 0.1f);
  EXPECT_THAT(Position().x, FloatNear(50.f, 0.01f));
}

class FrameRateTest : public PlayerTest, public testing::WithParamInterface<float> {
 protected:
  FrameRateTest() : PlayerTest(GetParam()) {}
};

TEST_P(FrameRateTest, SwimmingAndDashingCoverTheSameWaterAtAnyFrameRate) {
  StartPlay();
  // This direction has length 1, so the fish swims at full speed: 6 units across and 8 up in two
  // seconds.
  stick->Hold({0.6f, 0.8f});
  driver.Wait(2.f);
  EXPECT_THAT(Position().x, FloatNear(2 * 0.6f * kSpeed, 0.15f));
  EXPECT_THAT(Position().y, FloatNear(2 * 0.8f * kSpeed, 0.15f));

  const SkillConfigData& dash = *Database::skillConfig()->SpeedBoostConfig();
  const Vec2 start = Position();
  fish->ActiveDash();
  // The stick is held during the dash and let go as it ends, so that swimming adds little to the
  // distance.
  driver.Wait(dash.duration);
  stick->Hold({});
  driver.Wait(0.2f);
  EXPECT_THAT(engine::Distance(Position(), start), FloatNear(kSpeed * dash.valueBoost, 0.25f));
}

TEST_P(FrameRateTest, AJumpRisesAsHighAndLastsAsLongAtAnyFrameRate) {
  AddMap(0.f);
  StartPlay();
  Place({0.f, 0.05f});
  fish->ActiveJump();
  float highest = 0.f;
  const double start = Time::Now();
  while (fish->IsState(FishStateType::Jump)) {
    driver.Frame();
    highest = std::max(highest, fish->rigid->Position().y);
  }
  EXPECT_THAT(highest, FloatNear(3.3f, 0.1f));
  EXPECT_THAT(Time::Now() - start, testing::DoubleNear(1.3, 0.06));
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, testing::Values(30.f, 60.f, 144.f));

// Jumps

TEST_F(PlayerTest, ASingleJumpLandsSafelyAndASpinJustBeforeLandingStuns) {
  AddMap(0.f);
  StartPlay();
  Place({0.f, 0.05f});
  fish->ActiveJump();
  EXPECT_TRUE(fish->IsState(FishStateType::Jump));
  driver.WaitUntil("a landing", [this] { return !fish->IsState(FishStateType::Jump); }, 5.f);
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Stun));

  Place({0.f, 0.05f});
  fish->ActiveJump();
  driver.WaitUntil("the fall", [this] { return fish->rigid->velocity.y < -1.f; }, 5.f);
  // A second jump call in mid-air starts the spin; waiting for a fall faster than 1 unit a second
  // leaves it too little time to finish before the water.
  fish->ActiveJump();
  driver.Frame();
  EXPECT_TRUE(fish->jumpState->IsRoting());
  driver.WaitUntil("a landing", [this] { return !fish->IsState(FishStateType::Jump); }, 5.f);
  EXPECT_TRUE(fish->IsHaveBuff(BuffDefine::Stun));
  EXPECT_TRUE(fish->IsState(FishStateType::Idle));
  const float landed = fish->rigid->Position().y;
  driver.Wait(1.f);
  EXPECT_THAT(fish->rigid->Position().y, FloatNear(landed, 0.01f));  // it does not sink through the stun
  driver.Wait(1.1f);
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
}

TEST_F(PlayerTest, ABoostedJumpGoesHigher) {
  AddMap(0.f);
  const auto peak = [this] {
    // Both runs start from the same point at rest and end after landing, so the two peaks can be
    // compared.
    Place({0.f, 0.05f});
    fish->ActiveJump();
    float highest = 0.f;
    while (fish->IsState(FishStateType::Jump)) {
      driver.Frame();
      highest = std::max(highest, Position().y);
    }
    return highest;
  };
  StartPlay();
  const float plain = peak();
  fish->BoosterSpeed(2.f, 30.f);
  // With a plain peak of about 3.3, the boosted one has to pass about 4.3.
  EXPECT_GT(peak(), plain * 1.3f);
}

}  // namespace
}  // namespace game
