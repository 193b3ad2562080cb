/*
 * Runs one school of pooled fish. Active() places the group on a path or at a side zone, starts
 * the members and sends the first destination. From then on SetDestination() is the one way a
 * point reaches the agents: OnUpdate() repeats it on a timer, and E_FlockMove asks for a new one
 * through ChangeDestination() when a member of a free school arrives. Deaths come back through
 * OnDeadHandle(), which passes on the lead or switches the group off. fishes and Agents are read
 * by the same index, so their order must match.
 */
#include "population/flocks/flock_controller.h"

#include <algorithm>

#include "data/config/fish/enemy_config.h"
#include "level/anim/spine_anim.h"
#include "level/fish/enemy_controller.h"
#include "level/in_game_define.h"
#include "level/score/floating_text_controller.h"
#include "population/map/map_in_game_config.h"
#include "population/movement/move_rules.h"
#include "population/paths/spline_size_runtime.h"

namespace game {
namespace {

using engine::NavAgent, engine::SplineDirection;

constexpr float kScatter = 2.f;  // of the members around the school's starting point

// Game seconds.
constexpr float kResendOnPath = 1.f;
constexpr float kResendFree = 2.f;
constexpr float kBonusWindow = 5.f;  // between the last two members eaten

// Regroup() draws a new cohesion and alignment from these ranges, at random each time.
constexpr float kLeastCohesion = 0.1f;
constexpr float kMostCohesion = 0.5f;
constexpr float kLeastAlignment = 0.1f;
constexpr float kMostAlignment = 0.2f;

}  // namespace

void FlockController::Active(const std::string& nameFish, const std::string& nameAnalytic, int level, int hp,
                             const EnemyConfigIngame& config, int mainLevel, const std::vector<EnemyMoveType>& moveType,
                             Callback<Ref<Fish>> whenDead, const std::any& data) {
  beingEatenByMainCount = 0;
  timeCheckEatenByMain = 0;
  counter = 0.f;
  // The first member answers for the whole school, so fishes must not be empty and should not mix
  // fliers with swimmers.
  isFly = fishes.front()->isFly;
  onDead = std::move(whenDead);

  const auto path = RefIn<SplineSizeRuntime>(data);
  isMoveSpline = static_cast<bool>(path);
  // Mode, path and speed are settled before the members start, because E_FlockMove::Enable() reads
  // isMoveSpline and SplineSpeed().
  splineFollow->SetEnabled(isMoveSpline);
  if (isMoveSpline) {
    // As a single fish does, a player grown beyond the last wave (a level file with more steps) takes its stats.
    const int wave = std::clamp(InGameDefine::GetIdxWithMainCharacterLevel(mainLevel), 0,
                                static_cast<int>(config.lstStat.size()) - 1);
    PlaceOnPath(*path, config.lstStat.at(static_cast<std::size_t>(wave)).MovementSpeed());
  } else {
    PlaceFree();
  }

  for (const auto& fish : fishes) {
    fish->GetObject().SetLocalPosition(
        Vec3{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0.f});
    fish->GetObject().SetActive(true);
    fish->Active(nameFish, nameAnalytic, level, hp, config, mainLevel, moveType, {this, &FlockController::OnDeadHandle},
                 data);
    fish->anim->RandomTrack();
  }
  // This has to follow the loop: SetDestination() passes over members that are not yet active and
  // moving.
  ChangeDestination();
}

// One coin flip decides the starting point, the percentage and the direction together. Forward
// goes with 0 and posStart, backward with 1 and posEnd; mixing them would put the school at one
// end and its destination at the other.
void FlockController::PlaceOnPath(const SplineSizeRuntime& path, Vec2 speedRange) {
  const bool isForward = MoveRules::FlipCoin();
  GetObject().SetPosition(Vec3(isForward ? path.posStart() : path.posEnd(), 0.f));
  splineFollow->spline = path.spline;
  splineFollow->SetPercent(isForward ? 0.f : 1.f);
  splineFollow->direction = isForward ? SplineDirection::Forward : SplineDirection::Backward;
  splineFollow->speed = Random::Range(speedRange.x, speedRange.y);
}

void FlockController::PlaceFree() {
  const auto map = MapInGameConfig::Instance();
  GetObject().SetPosition(Vec3(MoveRules::FlipCoin() ? map->LeftZonePos() : map->RightZonePos(), 0.f));
  Regroup();
}

// On a path this makes the members chase the moving follower, a little over once a second. A free
// school gets its old target again after two seconds, which reaches members that were not in the
// Moving state when it was first sent.
void FlockController::OnUpdate() {
  counter += Time::Delta();
  if (counter <= (isMoveSpline ? kResendOnPath : kResendFree)) return;
  SetDestination(isMoveSpline ? splineFollow->Position() : target->Position2D());
}

void FlockController::ChangeDestination() {
  if (isMoveSpline) return SetDestination(splineFollow->Position());
  Regroup();
  SetDestination(MapInGameConfig::RandomPointIn(*MapInGameConfig::Instance()->MovementZone()));
}

void FlockController::SetDestination(Vec2 position) {
  // With the water line at 5, a swimmer's point at height 7 becomes 4.
  if (!isFly) position = MapInGameConfig::Instance()->ValidateInSafeWater(position);
  for (std::size_t i = 0; i < Agents.size(); ++i) {
    if (!fishes[i]->isActived || !fishes[i]->IsState(FishStateType::Moving)) continue;
    Agents[i]->destination = position;
    Agents[i]->isStopped = false;
  }
  // The target takes the corrected point, since E_FlockMove measures arrival against it; a swimmer
  // could not get near a point left high above the water.
  target->SetPosition(position);
  counter = 0.f;
}

void FlockController::Regroup(Ref<NavAgent> newLeader, Ref<NavAgent> deadMember) {
  const float cohesion = Random::Range(kLeastCohesion, kMostCohesion);
  SetEntity(cohesion, Random::Range(kLeastAlignment, kMostAlignment), newLeader, deadMember);
}

void FlockController::SetEntity(float newCohesion, float newAlignment, Ref<NavAgent> newLeader,
                                Ref<NavAgent> deadMember) {
  Cohesion = newCohesion;
  Alignment = newAlignment;
  if (newLeader) Leader = newLeader;
  if (deadMember) ChangeHpEntity(*deadMember);
}

void FlockController::OnDeadHandle(Ref<Fish> fish) {
  // Whether anyone is left is settled first, but onDead is dropped last, so that the final death
  // is reported too.
  const bool isGone = !PassOnLead(*fish);
  onDead(fish);
  if (!isGone) return;
  GetObject().SetActive(false);
  onDead = nullptr;
}

bool FlockController::PassOnLead(Fish& deadFish) {
  const auto deadAgent = deadFish.GetObject().Get<NavAgent>();
  if (!deadAgent) return false;
  // The death of an ordinary member changes nothing here; the search below is for a dead leader's
  // successor, the first other active fish in list order.
  if (deadAgent != Leader) return true;
  for (std::size_t i = 0; i < fishes.size(); ++i) {
    if (Agents[i] == deadAgent || !fishes[i]->isActived) continue;
    Regroup(Agents[i], deadAgent);
    return true;
  }
  return false;
}

bool FlockController::CheckBonus(const Vec3& position, int score, const Vec3& firstDestination) {
  // The exchange stores the present time and yields the previous one, so each call restarts the
  // window.
  const double sincePrevious = Time::Now() - std::exchange(timeCheckEatenByMain, Time::Now());
  // The count goes up before the time is looked at, so slow meals count as well. In a school of
  // six, the first five calls return false; the sixth pays if it comes 4 seconds after the fifth,
  // but not after 6.
  if (++beingEatenByMainCount < std::ssize(fishes) || sincePrevious > kBonusWindow) return false;
  FloatingTextController::Instance()->Spawn(position, firstDestination, score, " " + schoolBonusLocalize.Content());
  return true;
}

}  // namespace game
