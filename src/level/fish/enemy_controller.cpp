/*
 * Prepares an enemy for each life and leaves its way of moving to `moveState`. Active picks the
 * stats for the player's level, draws what the fish is worth, resets the model and only then
 * starts the Moving state. During play the danger zone calls ReverseMove and AttackMove, and the
 * base class switches the eating colliders through ActiveEatCollide. DeadActive stops the strategy
 * before the base class reports the end.
 */
#include "level/fish/enemy_controller.h"

#include <algorithm>

#include "data/config/fish/enemy_config.h"
#include "engine/nav/spline_follower.h"
#include "level/anim/spine_anim.h"
#include "level/buffs/shrink_anim.h"
#include "level/eating/danger_zone.h"
#include "level/eating/fish_body.h"
#include "level/eating/radar.h"
#include "level/in_game_define.h"
#include "level/states/enemy_move_state.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

/// Both ends of a range of whole numbers can be drawn.
int DrawWhole(Vec2 range) {
  // Fractions are cut off: {2.9, 5.5} draws from 2 to 5. A reversed range gives its x.
  const int low = static_cast<int>(range.x);
  const int high = static_cast<int>(range.y);
  return high < low ? low : Random::Range(low, high + 1);
}

void SwitchObject(const Ref<Component>& component, bool isActive) {
  if (component) component->GetObject().SetActive(isActive);
}

}  // namespace

void EnemyController::Active(const std::string& name, const std::string& analyticsName, int sizeLevel, int hitPoints,
                             const EnemyConfigIngame& config, int mainLevel, const std::vector<EnemyMoveType>& moveType,
                             Callback<Ref<Fish>> whenDead, const std::any& data) {
  onDead = std::move(whenDead);
  showWarning = config.showWarning;
  initScale = config.initScale;
  shrinkScale = config.shrinkScale;
  nameFish = name;
  nameAnalytic = analyticsName;

  SetShield(0);
  SetLevel(sizeLevel);
  SetSortingOrder(-sizeLevel);
  if (!config.lstStat.empty()) {
    const int stage = InGameDefine::GetIdxWithMainCharacterLevel(mainLevel);
    // A stage past the end takes the last entry: stage 5 of a list of 3 uses index 2. With an
    // empty list fishStatInGame stays as it was.
    fishStatInGame = config.lstStat[std::clamp(stage, 0, static_cast<int>(config.lstStat.size()) - 1)];
  }
  DrawWorth(hitPoints);

  if (const auto map = MapInGameConfig::Instance()) movementZone = map->MovementZone();
  // Comes before moveState->SetUp, so that a strategy which switches the follower on is not
  // overruled.
  if (splineFollower) splineFollower->SetEnabled(false);
  if (dangerZone) dangerZone->SetUp(fishStatInGame.DangerRadius(), fishStatInGame.RateChangeSpeed());
  // Keeps only y, in which UpdateFlip stores the facing.
  GetObject().SetLocalAngles({0.f, GetObject().LocalAngles().y, 0.f});
  if (moveState) moveState->SetUp(*this, moveType, data);

  // Set after DrawWorth, since SetHp with 0 or less ends the life of an active fish.
  isActived = true;
  canMove = true;
  ResetModel();
  if (anim) anim->SetDefault();
  ActiveEatCollide(true);
  StartMoving();
}

void EnemyController::DrawWorth(int hitPoints) {
  const FishStatInGame& stats = fishStatInGame;
  exp = isInFlock ? stats.BaseExpSingleInFlock() : stats.BaseExp();
  expFlock = stats.BaseExpFlock();
  score = DrawWhole(isInFlock ? stats.BaseScoreSingleInFlock() : stats.BaseScore());
  scoreFlock = DrawWhole(stats.BaseScoreFlock());
  gold = DrawWhole(stats.BaseValue());

  const std::vector<float>* scores = stats.ListScore();
  listScore = scores ? *scores : std::vector<float>{};
  if (listScore.empty()) {
    SetHp(hitPoints);
    return;
  }
  // A score list overrides `hitPoints`: {10, 20, 30} gives 3 hit points, one for each bite, and a
  // first score of 10.
  SetHp(static_cast<int>(listScore.size()));
  score = static_cast<int>(listScore.front());
}

// Undoes what a life can leave behind, such as the offset from the wobble in ink or a body
// collider that was switched off. `model` must be set.
void EnemyController::ResetModel() {
  Object& body = Model();
  body.SetActive(true);
  body.SetLocalPosition(Vec3());
  body.SetLocalScale(initScale);
  model->ActiveColide(true);
  if (subBody) subBody->ActiveColide(true);
  // Each life is bitten through its score list from the start.
  if (const auto marker = subBody.As<TailBody>()) marker->eatCount = -1;
  if (shrinkAnim) {
    shrinkAnim->GetObject().SetLocalScale(initScale);
    shrinkAnim->InitScale = Vec3(initScale);
  }
}

bool EnemyController::IsBarracuda() const { return moveState && moveState->IsBarracuda(); }

float EnemyController::DistanceToHeadOffset() const {
  return offsetHead ? glm::distance(GetObject().Position(), offsetHead->Position()) : 0.f;
}

float EnemyController::DistanceToTailOffset() const {
  return offsetTail ? glm::distance(GetObject().Position(), offsetTail->Position()) : 0.f;
}

float EnemyController::SetRandomSpeed() {
  const Vec2 range = fishStatInGame.MovementSpeed();
  curSpeed = Random::Range(range.x, range.y);
  return curSpeed;
}

float EnemyController::SetRandomBigger() {
  // The current speed is the lower bound: at 2, with a maximum of 5, the next one lies between 2
  // and 5.
  curSpeed = Random::Range(curSpeed, fishStatInGame.MovementSpeed().y);
  return curSpeed;
}

void EnemyController::PlayShrinkAnim(float timeFade, const Vec3& startScale, const Vec3& endScale) {
  if (shrinkAnim) shrinkAnim->ShowShrink(timeFade, startScale, endScale);
}

void EnemyController::DeadActive() {
  // Has to come first: Fish::DeadActive ends in the death callback, which may already give the
  // fish a new life.
  if (moveState) moveState->Disable();
  Fish::DeadActive();
}

void EnemyController::ChangeEat() { PlayOnce(SpineAnimType::eat, 0); }

void EnemyController::ReverseMove(Fish& targetDanger) {
  // Ignored outside Moving, so a zone cannot steer a fish that is defending, idle or being eaten.
  if (moveState && IsState(FishStateType::Moving)) moveState->ReverseMove(targetDanger);
}

void EnemyController::AttackMove(Fish& targetWeaker) {
  if (moveState && IsState(FishStateType::Moving)) moveState->AttackMove(targetWeaker);
}

// The body collider is left alone: a fish with its mouth switched off can still be bitten.
void EnemyController::ActiveEatCollide(bool isActive) {
  SwitchObject(radar, isActive);
  SwitchObject(fishCollideWith, isActive);
  SwitchObject(dangerZone, isActive);
}

void EnemyController::ActiveAllCollide(bool isActive) {
  if (model) model->ActiveColide(isActive);
  ActiveEatCollide(isActive);
  if (subBody) subBody->ActiveColide(isActive);
}

void EnemyController::OnDisable() {
  if (model) Model().SetLocalPosition(Vec3());
}

}  // namespace game
