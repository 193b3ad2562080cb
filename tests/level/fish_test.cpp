/*
 * Exercises the rules of fish: changes of state, bites, suction, pouching, damage, effects,
 * fleeing and leaving the level. FishFixture assembles small fish from circles and a few states,
 * and counts deaths through their callback. FishTest runs them in a bare engine scene, while
 * FishStatesTest puts the same fixture on the full game for states that need its services. Some
 * cases let colliders meet by running frames; others call BeingEaten, BeingSuck or BeingPouch
 * directly on fish that stand apart. An enemy from MakeEnemy is not alive until Activate is
 * called, and activating it again starts another life.
 */
#include "level/fish/fish.h"
#include "data/config/fish/enemy_config.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/camera/light_follow_target.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_body.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/fish_vfx.h"
#include "level/game_event.h"
#include "level/states/enemy_move_state.h"
#include "level/states/fish_eaten_state.h"
#include "level/states/fish_hurt_state.h"
#include "level/states/fish_pouch_state.h"
#include "level/states/swim_states.h"
#include "population/map/map_in_game_config.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A state that only counts its entries and exits.
struct ProbeState : FishState {
  explicit ProbeState(FishStateType type) : FishState(type) {}
  void EnterState(Fish&, Object&, const Vec3&, const std::any&) override { ++enters; }
  void ExitState() override { ++exits; }
  int enters = 0;
  int exits = 0;
};

/// Fish made by hand, in a scene of the test's own.
template <class Base>
class FishFixture : public Base {
 protected:
  /// A round fish with a body and, ahead of it, a mouth; it swims in Moving, which does nothing by itself.
  Fish& MakeFish(const std::string& name, int level, Vec2 at) {
    Object& root = Object::Create(name);
    root.SetPosition(at);
    auto& fish = root.Add<Fish>();
    fish.rigid = root.Add<Body>();
    Object& model = root.AddChild("Model");
    // The mouth below detects objects with this tag only, so without it a fish could not be
    // bitten.
    model.SetTag("Body");
    auto& body = model.Add<FishBody>();
    body.parent = fish;
    body.collide = model.Add<Collider>().SetCircle(0.4f);
    fish.model = body;
    Object& mouth = root.AddChild("Mouth");
    // With a radius of 0.2 the mouth covers x from 0.3 to 0.7, ahead of the root. Prey at 0.9 has
    // its body from 0.5 to 1.3, so the two overlap from the start.
    mouth.SetLocalPosition(Vec3(0.5f, 0.f, 0.f));
    mouth.Add<Collider>().SetCircle(0.2f).DetectOnly({"Body"});
    mouth.Add<FishCollideWith>().parent = fish;
    for (auto* state : std::initializer_list<FishState*>{
             &root.Add<FishIdleState>(), &root.Add<FishMoveState>(), &root.Add<FishEatenState>(),
             &root.Add<FishPouchState>(), &root.Add<FishRunAwayState>(), &root.Add<FishEndLevelState>()}) {
      fish.allState.emplace_back(state);
    }
    fish.SetLevel(level);
    fish.isActived = true;
    fish.canMove = true;
    fish.SetHp(1);
    fish.onDead = {&root, [this](Ref<Fish>) { ++deaths; }};
    // Comes last, since a state is looked up in allState and the fish has to be ready to swim when
    // it enters.
    fish.SetState(FishStateType::Moving);
    return fish;
  }

  /// An enemy whose body is a `Kind`, with a bite marker, that keeps still while it swims.
  template <class Kind = FishBody>
  EnemyController& MakeEnemy(const std::string& name, Vec2 at) {
    Object& root = Object::Create(name);
    root.SetPosition(at);
    auto& enemy = root.Add<EnemyController>();
    enemy.rigid = root.Add<Body>();
    Object& model = root.AddChild("Model");
    model.SetTag("Body");
    auto& body = model.Add<Kind>();
    body.parent = enemy;
    body.collide = model.Add<Collider>().SetCircle(0.4f);
    enemy.model = body;
    Object& marker = root.AddChild("Marker");
    // The marker has its own tag, so the mouths made here, which look for bodies, do not touch it;
    // cases bite it by calling BeingEaten.
    marker.SetTag("Aim");
    auto& tail = marker.Add<TailBody>();
    tail.parent = enemy;
    tail.collide = marker.Add<Collider>().SetCircle(0.2f);
    enemy.subBody = tail;
    enemy.moveState = root.Add<EnemyMoveState>();
    for (auto* state :
         std::initializer_list<FishState*>{&root.Add<FishIdleState>(), &*enemy.moveState, &root.Add<FishEatenState>(),
                                           &root.Add<FishPouchState>(), &root.Add<FishHurtState>()}) {
      enemy.allState.emplace_back(state);
    }
    return enemy;
  }
  // Gives the enemy its stats, hit points and score, and ties its death to the counter. It may be
  // called again on the same enemy, which resets hit points and score.
  void Activate(EnemyController& enemy, const FishStatInGame& stats, int level = 1) {
    EnemyConfigIngame config;
    config.lstStat = {stats};
    enemy.Active(enemy.GetObject().Name(), enemy.GetObject().Name(), level, 1, config, 2, {},
                 {&enemy, [this](Ref<Fish>) { ++deaths; }});
  }

  // Works for fish from MakeFish only, since MakeEnemy adds no child called Mouth.
  static FishCollideWith& MouthOf(const Fish& fish) {
    return *fish.GetObject().FindChild("Mouth")->Get<FishCollideWith>();
  }

  int deaths = 0;
};

using FishTest = FishFixture<EngineTest>;

/// The same with the game's services and save, which some states read.
class FishStatesTest : public FishFixture<GameTest> {
 protected:
  FishStatesTest() {
    driver.SkipFirstScene();
    driver.Frame();
  }

  /// A map whose fish enter and leave at x = -10 and x = 10.
  static void AddMap() {
    // The builder has finished when Create returns, so the map has its light and both zones before
    // any frame runs.
    Object::Create("Map", {}, [](Object& root) {
      auto& map = root.Add<MapInGameConfig>();
      map.mainLight = root.AddChild("Light").Add<LightFollowTarget>();
      map.leftSpawnZone = root.AddChild("Left").Add<Collider>().SetBox({1.f, 1.f});
      map.leftSpawnZone->GetObject().SetPosition(Vec2(-10.f, 0.f));
      map.rightSpawnZone = root.AddChild("Right").Add<Collider>().SetBox({1.f, 1.f});
      map.rightSpawnZone->GetObject().SetPosition(Vec2(10.f, 0.f));
    });
  }
};

TEST_F(FishTest, OnlyPouchFollowsEatenAndARepeatedRequestChangesNothing) {
  Object& root = Object::Create("Probe");
  auto& fish = root.Add<Fish>();
  Object& model = root.AddChild("Model");
  fish.model = model.Add<FishBody>();
  ProbeState* moving = nullptr;
  ProbeState* eaten = nullptr;
  for (auto type : {FishStateType::Idle, FishStateType::Moving, FishStateType::Eaten, FishStateType::Pouch}) {
    auto& state = root.Add<ProbeState>(type);
    fish.allState.emplace_back(state);
    if (type == FishStateType::Moving) moving = &state;
    if (type == FishStateType::Eaten) eaten = &state;
  }
  fish.SetState(FishStateType::Moving);
  // Asking for the current state neither leaves nor enters it again.
  fish.SetState(FishStateType::Moving);
  EXPECT_EQ(moving->enters, 1);
  EXPECT_EQ(moving->exits, 0);

  fish.SetState(FishStateType::Eaten);
  // Eaten itself is among the refused, and the exit count of 0 below shows that a refusal comes
  // before the old state is left.
  for (auto refused : {FishStateType::Idle, FishStateType::Moving, FishStateType::Eaten}) fish.SetState(refused);
  EXPECT_TRUE(fish.IsState(FishStateType::Eaten));
  EXPECT_EQ(eaten->enters, 1);
  EXPECT_EQ(eaten->exits, 0);
  fish.SetState(FishStateType::Pouch);
  EXPECT_TRUE(fish.IsState(FishStateType::Pouch));

  // ForceState passes over the rule: it goes back from Pouch to Eaten and then from Eaten to
  // Moving, which SetState refused above. Both moves count as real entries.
  fish.ForceState(FishStateType::Eaten);
  fish.ForceState(FishStateType::Moving);
  EXPECT_TRUE(fish.IsState(FishStateType::Moving));
  EXPECT_EQ(eaten->enters, 2);
  EXPECT_EQ(moving->enters, 2);
}

TEST_F(FishTest, AFishDiesOnce) {
  Fish& fish = MakeFish("Fish", 1, {});
  fish.SetHp(0);
  fish.SetHp(0);
  // Damage still lowers the hit points of a dead fish, 0 - 1 = -1, but the death is not reported
  // again.
  fish.OnDamage(1);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(fish.Hp(), -1);
  EXPECT_FALSE(fish.isActived);
  EXPECT_FALSE(fish.GetObject().IsActive());
}

TEST_F(FishTest, OnlyAStrictlyBiggerMouthBitesAndTheBiteEndsInTheMouth) {
  struct Case {
    int eaterLevel;
    int preyLevel;
    bool isEaten;
  };
  // Equal levels are the edge: 3 against 3 does not bite.
  for (const Case& each : {Case{3, 1, true}, Case{3, 3, false}, Case{1, 3, false}}) {
    // A fresh scene for each case, so fish left over from the former one cannot touch the new
    // pair.
    Restart();
    deaths = 0;
    Fish& eater = MakeFish("Eater", each.eaterLevel, {0.f, 0.f});
    Fish& prey = MakeFish("Prey", each.preyLevel, {0.9f, 0.f});
    int reported = 0;
    // The handler is tied to the prey and compares the fish it is given, so only the report of
    // this prey's own death counts.
    GameEvent::OnDeadWithOtherFish->Add(&prey, [&](Ref<Fish> dead) { reported += dead == Ref<Fish>(prey); });
    RunFrames(2);
    EXPECT_EQ(prey.IsState(FishStateType::Eaten), each.isEaten) << each.eaterLevel << " " << each.preyLevel;
    // Being caught starts the bite; the prey dies after the bite's time, by which it has been
    // drawn to the mouth.
    RunSeconds(FishEatenState::kBiteSeconds + 0.1f);
    EXPECT_EQ(!prey.isActived, each.isEaten);
    EXPECT_EQ(reported, each.isEaten ? 1 : 0);
    EXPECT_TRUE(eater.isActived);
    if (each.isEaten) EXPECT_NEAR(prey.GetObject().Position().x, MouthOf(eater).GetObject().Position().x, 0.05f);
  }
}

TEST_F(FishTest, AShieldTakesTheFirstBite) {
  MakeFish("Eater", 3, {});
  Fish& prey = MakeFish("Prey", 1, {0.9f, 0.f});
  prey.SetShield(1);
  RunFrames(2);
  // The bite uses up the shield instead of the fish, which goes on swimming although mouth and
  // body still overlap.
  EXPECT_EQ(prey.Shield(), 0);
  EXPECT_TRUE(prey.IsState(FishStateType::Moving));

  // A frame without the body's collider ends the contact, so switching it on again makes a new
  // one. With the shield gone, this second bite takes the fish.
  prey.model->ActiveColide(false);
  RunFrames(1);
  prey.model->ActiveColide(true);
  RunFrames(2);
  EXPECT_TRUE(prey.IsState(FishStateType::Eaten));
}

TEST_F(FishTest, ABiggerFishSlipsOutOfTheSuckUnharmed) {
  Fish& player = MakeFish("Player", 2, {});
  Object& cone = player.GetObject().AddChild("Cone");
  auto& fov = cone.Add<FieldOfView>();
  fov.parent = player;
  fov.speedSucked = 1.f;
  Fish& big = MakeFish("Big", 5, {4.f, 0.f});
  Fish& small = MakeFish("Small", 1, {4.f, 3.f});

  // Both fish are caught at first; the difference in level shows only later. The player is level
  // 2, so level 5 slips out and level 1 does not.
  big.BeingSuck(fov);
  small.BeingSuck(fov);
  RunSeconds(0.5f);
  EXPECT_TRUE(big.IsState(FishStateType::Eaten));
  // The small fish starts at (4, 3), 5 away from the player, and is drawn in at speed 1, so after
  // 0.5 s it is 4.5 away.
  EXPECT_NEAR(engine::Length(small.GetObject().Position2D()), 5.f - 0.5f, 0.05f);
  EXPECT_LT(small.LocalScale().x, 1.f);
  // By 1.2 s the big fish must be free again, alive and back at its full size.
  RunSeconds(0.7f);
  EXPECT_TRUE(big.IsState(FishStateType::Moving));
  EXPECT_TRUE(big.isActived);
  EXPECT_EQ(big.LocalScale(), Vec3(1.f));
}

TEST_F(FishTest, APouchedFishIsSpatAheadOfTheMouthOrDiesWithItsEater) {
  for (const bool eaterDies : {false, true}) {
    Restart();
    Fish& eater = MakeFish("Eater", 3, {-10.f, 0.f});
    Fish& poisonous = MakeFish("Poisonous", 1, {10.f, 0.f});
    // The pouched fish starts 20 away from its eater, so its later position can only come from the
    // eater's mouth.
    poisonous.BeingPouch(
        {.bodyBeingEaten = poisonous.model, .parentEat = eater, .parentEatCollide = MouthOf(eater), .duration = 1.f});
    RunFrames(1);
    EXPECT_FALSE(poisonous.Model().IsActive());
    EXPECT_FALSE(poisonous.CanEat());
    if (eaterDies) {
      // The pouch depends on the eater: once it is dead, the fish inside dies too instead of being
      // spat out.
      eater.SetHp(0);
      RunFrames(2);
      EXPECT_FALSE(poisonous.isActived);
      continue;
    }
    RunSeconds(1.f + FishPouchState::kSpitSeconds + 0.1f);
    EXPECT_TRUE(poisonous.isActived);
    EXPECT_TRUE(poisonous.Model().IsActive());
    EXPECT_TRUE(poisonous.CanEat());
    EXPECT_TRUE(poisonous.IsState(FishStateType::Moving));
    // The eater stands at -10 and its mouth 0.5 ahead of it; the spit distance is counted from the
    // mouth.
    EXPECT_NEAR(poisonous.GetObject().Position().x, -10.f + 0.5f + FishPouchState::kSpitDistance, 0.05f);
  }
}

TEST_F(FishTest, EachBiteOnAMarkerShowsTheNextScoreAndEachLifeStartsTheListAgain) {
  // Far out of reach, so no contact adds bites to the ones called below.
  Fish& player = MakeFish("Player", 2, {-20.f, 0.f});
  EnemyController& big = MakeEnemy("Big", {});
  FishStatInGame stats;
  stats.dicLstFl[StatFishType::List_Score] = {100.f, 150.f, 200.f};
  auto& marker = *big.subBody.As<TailBody>();
  for (int life = 0; life < 2; ++life) {
    Activate(big, stats, 9);
    // Hit points come from the length of the score list, three entries here, and not from the
    // level of 9.
    EXPECT_EQ(big.Hp(), 3);
    EXPECT_EQ(big.Score(), 100);
    // The first bite takes 3 hit points to 2 and leaves the first entry showing; the second takes
    // them to 1 and shows 150. Without a reset the second life would begin further down the list.
    marker.BeingEaten(MouthOf(player));
    EXPECT_EQ(big.Score(), 100);
    marker.BeingEaten(MouthOf(player));
    EXPECT_EQ(big.Hp(), 1);
    EXPECT_EQ(big.Score(), 150) << "life " << life;
  }

  Activate(big, {});
  EXPECT_EQ(big.Hp(), 1);
  marker.BeingEaten(MouthOf(player));
  EXPECT_EQ(big.Hp(), 1) << "a fish without a list takes no bites on a marker";
}

TEST_F(FishTest, APoisonThatLastsNoTimeIsSpatOutAtOnce) {
  Fish& eater = MakeFish("Eater", 3, {-20.f, 0.f});
  EnemyController& poisonous = MakeEnemy<PoisonBody>("Poisonous", {});
  FishStatInGame stats;
  stats.dicFl[StatFishType::Poison_Duration] = 0.f;
  Activate(poisonous, stats);
  // A poison of zero length has to let the fish go and must not turn its eater round: the
  // direction below stays 1.
  poisonous.model->BeingEaten(MouthOf(eater));
  RunSeconds(1.f);
  EXPECT_TRUE(poisonous.isActived);
  EXPECT_TRUE(poisonous.Model().IsActive());
  EXPECT_TRUE(poisonous.CanEat());
  EXPECT_TRUE(poisonous.IsState(FishStateType::Moving));
  EXPECT_EQ(eater.DirectionMove(), 1.f);
}

TEST_F(FishTest, HardCrowdControlIsRefusedOnlyWhileTheFishIsBothImmuneAndInvisible) {
  Fish& fish = MakeFish("Fish", 1, {});
  // Invisibility alone does not keep a stun away.
  fish.AddBuff(BuffDefine::Invisible);
  fish.AddBuff(BuffDefine::Stun, 0.f, 2.f);
  EXPECT_TRUE(fish.IsHaveBuff(BuffDefine::Stun));
  fish.RemoveBuff(BuffDefine::Stun);

  fish.AddBuff(BuffDefine::ResolveNImmuneAll);
  // Added after the immunity, because ResolveNImmuneAll clears the other effects when it arrives
  // and would take the invisibility with it.
  fish.AddBuff(BuffDefine::Invisible);
  fish.AddBuff(BuffDefine::Stun, 0.f, 2.f);
  fish.AddBuff(BuffDefine::Root);
  EXPECT_FALSE(fish.IsHaveBuff(BuffDefine::Stun));
  EXPECT_FALSE(fish.IsHaveBuff(BuffDefine::Root));
}

TEST_F(FishTest, InkWobblesTheModelOnACircleUntilItEnds) {
  Fish& fish = MakeFish("Fish", 1, {});
  fish.AddBuff(BuffDefine::Ink, 0.f, 2.f);
  for (int i = 0; i < 100; ++i) {
    RunFrames(1);
    // The model stays at exactly this distance from the first frame on. The hundred frames fit
    // into the ink's two seconds, and the half second after them passes its end.
    EXPECT_NEAR(engine::Length(Vec2(fish.Model().LocalPosition())), fish.inkRadius, 1e-4f);
  }
  RunSeconds(0.5f);
  EXPECT_EQ(fish.Model().LocalPosition(), Vec3());
}

TEST_F(FishTest, AFleeingFishSwimsAsFarAtAnyFrameRate) {
  for (const float fps : {30.f, 60.f, 144.f}) {
    Restart();
    Fish& danger = MakeFish("Danger", 9, {3.f, 0.f});
    Fish& fish = MakeFish("Fish", 1, {});
    fish.curSpeed = 4.f;
    // The state receives its target as a std::any, which keeps the exact type put into it, hence
    // the explicit Ref<Fish>.
    fish.SetState(FishStateType::RunAway, Ref<Fish>(danger));
    RunSeconds(0.4f, 1.f / fps);
    // Speed 4 for 0.4 s gives 1.6. A step that ignored the frame's length would differ widely
    // between 30 and 144 frames a second.
    EXPECT_NEAR(engine::Length(fish.GetObject().Position2D()), 1.6f, 0.1f) << fps << " frames a second";
  }
}

TEST_F(FishTest, AnEffectShowsByItsWeight) {
  Object::Create("Pools").Add<PoolSystemNoSingleton>();
  Object& holder = Object::Create("Fish");
  auto& vfx = holder.Add<FishVfx>();
  const Template splash("Test/Splash", [](Object&) {});
  vfx.defineUseMultiple = {FishVfxAction::Eat, FishVfxAction::Suck};
  vfx.vfxsMultiple = {{FishVfxAction::Eat, {{.sample = splash}}, 100.f},
                      {FishVfxAction::Suck, {{.sample = splash}}, 1.f}};
  for (int i = 0; i < 50; ++i) {
    // An effect of weight 100 plays on every one of the 50 tries, while weight 1 plays on none of
    // them.
    EXPECT_TRUE(vfx.PlayMultipleVfxWithAction(FishVfxAction::Eat, {}));
    EXPECT_FALSE(vfx.PlayMultipleVfxWithAction(FishVfxAction::Suck, {}));
  }
  // An action without an entry plays nothing and answers false.
  EXPECT_FALSE(vfx.PlayMultipleVfxWithAction(FishVfxAction::Rage, {}));
}

TEST_F(FishStatesTest, AHurtFishChasesThePlayerUntilItDiesAndShrinksAtItsLastHitPoint) {
  Fish& player = MakeFish("Player", 2, {-6.f, 0.f});
  EnemyController& big = MakeEnemy("Big", {});
  FishStatInGame stats;
  stats.dicLstFl[StatFishType::List_Score] = {10.f, 20.f, 30.f};
  stats.dicVt2[StatFishType::Movement_Speed] = {3.f, 3.f};
  Activate(big, stats, 9);
  big.curSpeed = 3.f;
  big.SetState(FishStateType::Hurt, Ref<Fish>(player));
  driver.Wait(1.5f);
  EXPECT_TRUE(big.IsState(FishStateType::Hurt));
  // The distance was 6 at the start; a chase has to have closed more than 1 of it.
  EXPECT_LT(engine::Distance(big.GetObject().Position2D(), player.GetObject().Position2D()), 6.f - 1.f);
  // The death of its target ends the chase, and the fish goes back to swimming.
  player.SetHp(0);
  driver.Wait(0.05f);
  EXPECT_TRUE(big.IsState(FishStateType::Moving));

  // Three scores gave 3 hit points, so this leaves exactly 1. Entering Hurt now makes the fish
  // stand still and shrink instead of chasing.
  big.OnDamage(2);
  big.SetState(FishStateType::Hurt, Ref<Fish>(player));
  driver.Wait(0.05f);
  EXPECT_TRUE(big.IsState(FishStateType::Idle));
  driver.Wait(1.f + FishHurtState::kShrinkSeconds + 0.1f);  // a second's countdown, then the shrinking
  EXPECT_EQ(big.Level(), 1);
  EXPECT_EQ(big.Hp(), 1);
  EXPECT_TRUE(big.IsState(FishStateType::Moving));
}

TEST_F(FishStatesTest, AtTheEndOfTheLevelAFishLeavesByItsSideAndEnds) {
  AddMap();
  struct Case {
    float x;
    bool facingRight;
    float exit;
  };
  // In the middle, at x = 0, the facing picks the side. At x = 2 the nearer exit at 10 wins
  // although the fish faces left, so it has to turn round.
  for (const Case& each : {Case{0.f, false, -10.f}, Case{0.f, true, 10.f}, Case{2.f, false, 10.f}}) {
    // The cases share one scene and one counter, so each starts counting from zero.
    deaths = 0;
    Fish& fish = MakeFish("Leaving", 1, {each.x, 3.f});
    fish.facingRight = each.facingRight;
    fish.SetState(FishStateType::EndLevel);
    EXPECT_FALSE(fish.CanMove());
    // Stops 0.2 s before the fish can reach its exit: from 2 to 10 it has 8 to swim at kSpeed. The
    // next wait ends 0.2 s after the arrival, when the fish must have died exactly once.
    driver.Wait(std::abs(each.exit - each.x) / FishEndLevelState::kSpeed - 0.2f);
    EXPECT_TRUE(fish.isActived) << each.x;
    EXPECT_EQ(fish.facingRight, each.exit > 0.f);
    driver.Wait(0.4f);
    EXPECT_FALSE(fish.isActived);
    EXPECT_EQ(deaths, 1);
    EXPECT_NEAR(fish.GetObject().Position().x, each.exit, 0.1f);
  }
}

}  // namespace
}  // namespace game
