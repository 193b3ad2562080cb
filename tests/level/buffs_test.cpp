/*
 * Gives timed effects to a fish, lets game time pass with the driver, and checks the fish's state,
 * mouth, swim direction and worth before and after each effect should end. Most cases use the
 * fixture's own fish and call StartPlay first; cases that need many fish, or a fish with a known
 * worth, build enemies with MakeEnemy. Waits are chosen to fall just before or just after an
 * expected end, so their sums matter more than the single values. Some cases also read the
 * allocation count directly around AddBuff, with no frame in between, to check that an effect
 * takes memory prepared beforehand.
 */
#include "data/config/fish/enemy_config.h"
#include "level/buffs/buff.h"
#include "level/fish/enemy_controller.h"
#include "level/game_event.h"
#include "level/states/enemy_move_state.h"
#include "player_fixture.h"
#include "population/spawning/enemy_spawner.h"
#include "support/allocations.h"

namespace game {
namespace {

using BuffsTest = PlayerTest;

// Reads whether the object that carries the mouth is active, because a stun shuts the mouth by
// switching that object off.
bool MouthOpen(const MainCharacter& fish) { return fish.collideWith->GetObject().IsActive(); }

TEST_F(BuffsTest, AShorterStunReplacesALongerOneAndTheLongerOnesEndChangesNothing) {
  StartPlay();
  fish->AddBuff(BuffDefine::Stun, 0.f, 4.f);
  EXPECT_TRUE(fish->IsState(FishStateType::Idle));
  EXPECT_FALSE(MouthOpen(*fish));
  EXPECT_FALSE(fish->CanMove());
  driver.Wait(0.5f);
  // The second stun starts at 0.5 s and ends at 1.5 s, so the fish is free at 1.6 s although the
  // first was to run until 4 s.
  fish->AddBuff(BuffDefine::Stun, 0.f, 1.f);
  driver.Wait(1.1f);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Stun));
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
  EXPECT_TRUE(MouthOpen(*fish));
  // Takes the clock to 4.6 s, past the 4 s at which the replaced stun's countdown runs out. That
  // late end must not touch the state or the mouth again.
  driver.Wait(3.f);
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
  EXPECT_TRUE(MouthOpen(*fish));
}

TEST_F(BuffsTest, ImmunityRefusesStunAndRootAndResolvingClearsThem) {
  StartPlay();
  fish->AddBuff(BuffDefine::ResolveCC);  // with nothing to clear
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::ResolveCC));

  fish->AddBuff(BuffDefine::ImmuneHardCC, 0.f, 2.f);
  fish->AddBuff(BuffDefine::Stun, 0.f, 5.f);
  // Root is given no duration, so if the immunity let it through it would still hold the fish at
  // the checks below.
  fish->AddBuff(BuffDefine::Root);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Stun));
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Root));
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));

  // Passes the two seconds of immunity; the same two effects must now be accepted.
  driver.Wait(2.1f);
  fish->AddBuff(BuffDefine::Stun, 0.f, 5.f);
  fish->AddBuff(BuffDefine::Root);
  EXPECT_TRUE(fish->IsState(FishStateType::Idle));
  // Stun and root hold the fish together, so it swims again only if both are cleared. ResolveCC
  // acts at once and does not stay on the fish as an effect.
  fish->AddBuff(BuffDefine::ResolveCC);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Stun));
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Root));
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::ResolveCC));
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
  EXPECT_TRUE(MouthOpen(*fish));
}

TEST_F(BuffsTest, PoisonBitesStackAndTheRingHidesOnceAtTheEnd) {
  StartPlay();
  int hidden = 0;
  // The event comes with a target to show the ring and with an empty one to hide it, so this
  // counts the hides alone.
  GameEvent::OnShowUIPoison->Add(fish, [&hidden](Ref<Object> target, float) { hidden += target ? 0 : 1; });
  const FishCollideWith::CollideWithData bite{.duration = 3.f};
  fish->AddBuff(BuffDefine::Confuse, 0.f, 3.f, bite);
  driver.Wait(1.f);
  fish->AddBuff(BuffDefine::Confuse, 0.f, 3.f, bite);
  // At 3.5 s the first bite, which ran from 0 to 3 s, is over, while the second runs from 1 to 4
  // s. The fish must still swim reversed and the ring must not have been hidden yet.
  driver.Wait(2.5f);
  EXPECT_FLOAT_EQ(fish->DirectionMove(), -1.f);
  EXPECT_EQ(hidden, 0);
  driver.Wait(1.f);
  EXPECT_FLOAT_EQ(fish->DirectionMove(), 1.f);
  EXPECT_EQ(hidden, 1);
}

// A requested duration and the time at which the effect really ends: 0.3 ends after 1 s, 2 after 2
// s and 2.5 after 3 s, so fractions round up and whole values stay.
struct Rounding {
  float duration;
  float endsAfter;  // whole seconds
};

class DurationTest : public PlayerTest, public testing::WithParamInterface<Rounding> {};

TEST_P(DurationTest, AnEffectLastsWholeSeconds) {
  StartPlay();
  fish->AddBuff(BuffDefine::Ink, 0.f, GetParam().duration);
  // The two checks lie 0.1 s on either side of the end: for 2.5 s the ink is still there at 2.9 s
  // and gone at 3.1 s.
  driver.Wait(GetParam().endsAfter - 0.1f);
  EXPECT_TRUE(fish->IsHaveBuff(BuffDefine::Ink));
  driver.Wait(0.2f);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Ink));
  // Ink moves the model about inside the fish, so its end has to put the model back on the origin.
  EXPECT_EQ(fish->Model().LocalPosition(), Vec3());
}

INSTANTIATE_TEST_SUITE_P(Durations, DurationTest,
                         testing::Values(Rounding{0.3f, 1}, Rounding{2.f, 2}, Rounding{2.5f, 3}));

TEST_F(BuffsTest, AnEffectWithoutDurationHoldsUntilItIsRemoved) {
  StartPlay();
  fish->AddBuff(BuffDefine::Root);
  driver.Wait(5.f);
  EXPECT_TRUE(fish->IsState(FishStateType::Idle));
  fish->RemoveBuff(BuffDefine::Root);
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
}

TEST_F(BuffsTest, ImmunityToAllClearsEveryOtherEffect) {
  StartPlay();
  fish->AddBuff(BuffDefine::Ink, 0.f, 5.f);
  fish->AddBuff(BuffDefine::Invisible, 0.f, 5.f);
  // Unlike ResolveCC, this one stays on the fish after it has cleared the others.
  fish->AddBuff(BuffDefine::ResolveNImmuneAll);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Ink));
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Invisible));
  EXPECT_TRUE(fish->IsHaveBuff(BuffDefine::ResolveNImmuneAll));
}

TEST_F(BuffsTest, AStunThatEndsWhileSomethingElseHoldsTheFishGivesItsMouthBackWhenItIsFree) {
  StartPlay();
  fish->AddBuff(BuffDefine::Stun, 0.f, 1.f);
  fish->canMove = false;  // sucked, say
  // The stun runs out after 1 s, but canMove is still false, so its end may not put the fish back
  // into Moving. MoveNormal does that later, and the mouth must be open by then.
  driver.Wait(1.1f);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Stun));
  EXPECT_FALSE(fish->IsState(FishStateType::Moving));
  fish->MoveNormal();
  EXPECT_TRUE(fish->IsState(FishStateType::Moving));
  EXPECT_TRUE(MouthOpen(*fish));
}

TEST_F(BuffsTest, AStunGivenAgainInTheFrameThatRemovedOneLastsItsWholeTime) {
  StartPlay();
  const auto removeAndStunAgain = [this] {
    fish->AddBuff(BuffDefine::Stun, 0.f, 1.f);
    driver.Wait(0.5f);
    // The new stun takes the memory that the removed one has just given back, while the removed one's countdown
    // still waits to be cleared away: that must not end the new one when its second comes.
    const std::size_t before = AllocationCount();
    fish->RemoveBuff(BuffDefine::Stun);
    fish->AddBuff(BuffDefine::Stun, 0.f, 2.f);
    // Read before the wait, so that the frames run there add nothing to the count.
    const std::size_t made = AllocationCount() - before;
    // The removed stun had 0.5 s left, so its countdown would run out within this wait. The new
    // one lasts until 2 s and is checked at 1.5 s and 2.1 s.
    driver.Wait(1.5f);
    EXPECT_TRUE(fish->IsHaveBuff(BuffDefine::Stun));
    EXPECT_TRUE(fish->IsState(FishStateType::Idle));
    driver.Wait(0.6f);
    EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Stun));
    EXPECT_TRUE(fish->IsState(FishStateType::Moving));
    return made;
  };
  removeAndStunAgain();
  // Once the memory of the first round is back, the second needs none of its own.
  EXPECT_EQ(removeAndStunAgain(), 0);
}

TEST_F(BuffsTest, ADeathEndsEveryEffectAndNoneReachesTheNextLife) {
  StartPlay();
  fish->AddBuff(BuffDefine::Stun, 0.f, 3.f);
  // Replacing the stun leaves two stun countdowns running at the time of death, next to the one of
  // the confusion.
  fish->AddBuff(BuffDefine::Stun, 0.f, 2.f);
  fish->AddBuff(BuffDefine::Confuse, 0.f, 3.f, FishCollideWith::CollideWithData{});
  fish->OnDamage(1);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Stun));
  EXPECT_FLOAT_EQ(fish->DirectionMove(), 1.f);
  fish->TryAgain();
  fish->AddBuff(BuffDefine::Root);
  // Every countdown from the former life was to end within 3 s. Root has no end of its own, so if
  // it is missing after 3.5 s, one of those has reached into the new life.
  driver.Wait(3.5f);
  EXPECT_TRUE(fish->IsHaveBuff(BuffDefine::Root));
  EXPECT_TRUE(fish->IsState(FishStateType::Idle));
}

/// A level-5 enemy worth 40 points and 20 experience, that shrinks to a quarter of its size.
EnemyController& MakeEnemy() {
  Object& root = Object::Create("Grouper");
  auto& enemy = root.Add<EnemyController>();
  enemy.rigid = root.Add<engine::Body>();
  enemy.model = root.AddChild("Model").Add<FishBody>();
  enemy.moveState = root.Add<EnemyMoveState>();
  enemy.allState = {&root.Add<FishIdleState>(), &*enemy.moveState};
  EnemyConfigIngame config;
  config.lstStat = {FishStatInGame()};
  enemy.Active("Grouper", "Grouper", 5, 3, config, 2, {}, {});
  // Set after Active, because activation gives the fish a score from its stats when they hold a
  // score list.
  enemy.SetScore(40);
  enemy.SetExp(20);
  enemy.shrinkScale = 0.25f;
  return enemy;
}

TEST_F(BuffsTest, WithRoomMadeForThemManyFishAreStunnedAtOnceWithoutMemoryAndRecover) {
  constexpr int kFish = 12;
  std::vector<Ref<EnemyController>> enemies;
  for (int i = 0; i < kFish; ++i) enemies.emplace_back(&MakeEnemy());
  driver.Frame();
  // Twice the number of fish, since a replaced stun keeps its record until its countdown ends:
  // after the second round 12 old and 12 new ones are in use together.
  BuffFactory::MakeRoom(BuffDefine::Stun, 2 * kFish);
  std::size_t before = AllocationCount();
  for (const auto& enemy : enemies) enemy->AddBuff(BuffDefine::Stun, 0.f, 2.f);
  EXPECT_EQ(AllocationCount() - before, 0);
  // Each is stunned once more before the first ends: the replaced stun goes on counting down.
  driver.Wait(0.5f);
  before = AllocationCount();
  for (const auto& enemy : enemies) enemy->AddBuff(BuffDefine::Stun, 0.f, 1.f);
  EXPECT_EQ(AllocationCount() - before, 0);
  for (const auto& enemy : enemies) EXPECT_TRUE(enemy->IsState(FishStateType::Idle));
  // Now 1.6 s in: the second stuns ended at 1.5 s, while the first ones would have held until 2 s.
  driver.Wait(1.1f);
  for (const auto& enemy : enemies) {
    EXPECT_FALSE(enemy->IsHaveBuff(BuffDefine::Stun));
    EXPECT_TRUE(enemy->IsState(FishStateType::Moving));
  }
}

TEST_F(BuffsTest, TheFirstEffectOfEachKindOnAFishTakesARecordThatTheFishWasMadeWith) {
  for (const BuffDefine define : {BuffDefine::Root, BuffDefine::Ink, BuffDefine::ImmuneInk, BuffDefine::ImmuneHardCC}) {
    SCOPED_TRACE(static_cast<int>(define));
    // A new fish for each kind, so that the effect is the first of its kind on it and no earlier
    // immunity can refuse it.
    EnemyController& enemy = MakeEnemy();
    driver.Frame();
    BuffFactory::MakeRoom(define, 1);
    const std::size_t before = AllocationCount();
    enemy.AddBuff(define, 0.f, 1.f);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_TRUE(enemy.IsHaveBuff(define));
    driver.Wait(1.1f);
    EXPECT_FALSE(enemy.IsHaveBuff(define));
  }
}

TEST_F(BuffsTest, AShrunkEnemyBecomesTheSmallestFishAndKeepsItsWorthUntilTheSmallestIsKnown) {
  // The unknown case has to run first, because the second pass writes the spawner's shared
  // minimums.
  for (const bool known : {false, true}) {
    if (known) {
      *EnemySpawner::MinScore = Vec2(2.f, 4.f);
      *EnemySpawner::MinExp = 3;
    }
    EnemyController& enemy = MakeEnemy();
    enemy.AddBuff(BuffDefine::Shrink);
    EXPECT_TRUE(enemy.IsState(FishStateType::Idle));
    driver.Wait(1.f);
    // While the effect lasts the fish is only held; the change of level, hit points, size and
    // worth follows its removal.
    EXPECT_EQ(enemy.Level(), 5);
    enemy.RemoveBuff(BuffDefine::Shrink);
    driver.Wait(0.4f);
    EXPECT_EQ(enemy.Level(), 1);
    EXPECT_EQ(enemy.Hp(), 1);
    EXPECT_EQ(enemy.Model().LocalScale(), Vec3(0.25f));
    EXPECT_TRUE(enemy.IsState(FishStateType::Moving));
    if (known) {
      // The smallest score is a range, here 2 to 4 with both ends allowed, so the exact value is
      // left open.
      EXPECT_THAT(enemy.Score(), testing::AllOf(testing::Ge(2), testing::Le(4)));
      EXPECT_FLOAT_EQ(enemy.Exp(), 3.f);
    } else {
      EXPECT_EQ(enemy.Score(), 40);
      EXPECT_FLOAT_EQ(enemy.Exp(), 20.f);
    }
  }
}

}  // namespace
}  // namespace game
