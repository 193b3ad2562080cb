/*
 * Runs the player's fish through a level: set-up, growth, steering, skills, guardians, and the
 * loss and return of a life. SetUp prepares it, but StartLevel is what makes it active and finds
 * the controls; GainExp does nothing on an inactive fish. The level gives the stage, which picks
 * the experience threshold, the size and the camera's dead zone, so a change of level must be
 * followed by a new scale and drawing order. Death goes through DeadActive, and TryAgain restores
 * the rest while level and experience stay as they are.
 */
#include "level/fish/main_character.h"

#include <algorithm>

#include "data/config/boosters/skill_config.h"
#include "data/config/fish/main_character_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/physics/body.h"
#include "foundation/sound/sound_controller.h"
#include "level/anim/spine_anim.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_collide_with.h"
#include "level/eating/radar.h"
#include "level/fish/fish_vfx.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level/input/fish_jump_state.h"
#include "level/input/main_character_move_state.h"
#include "level/input/swipe_controller.h"
#include "level_ui/controls/ui_game_control.h"
#include "population/boosters/companions/shield_fish.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kGrowthSeconds = 0.3f;
constexpr float kShieldInvisible = 2.f;   // seconds of safety after a guardian takes a bite
constexpr float kMaxEffectTilt = 6.f;     // degrees
constexpr float kEffectTiltSpeed = 20.f;  // degrees a second

void Play(SoundDefine sound) {
  if (const auto controller = SoundController::Ins()) controller->PlaySound(sound);
}

}  // namespace

void MainCharacter::SetUp(int hitPoints, int startLevel, const MainCharacterConfig& mcConfig) {
  SetHp(hitPoints);
  exp = 0.f;
  SetLevel(startLevel);
  expLevelUp = mcConfig.expLevelUp;
  defaultSpeed = curSpeed = mcConfig.movementSpeed;

  DropShields();
  SetDirectionMove(1.f);

  if (const Ref<MapInGameConfig> map = MapInGameConfig::Instance(); map && map->rebirthPoint) {
    GetObject().SetPosition(map->RebirthPosition() + Vec3(0.f, kFallHeight, 0.f));
  }
  GetObject().SetLocalAngles({});
  if (anim) anim->SetDefault(true);

  scaleLevelUp = mcConfig.initScale;
  // NormalScale reads both the level and `scaleLevelUp`, so each has to be set before this.
  Model().SetLocalScale(NormalScale());
  SetSortingOrder(-Level());

  isDash = false;
  isSuck = false;
  canMove = true;
  facingRight = true;
  *reviveWithAdsLevel1 = false;

  SetupMovementType();
  StartMoving();

  if (const Ref<CameraDeadZone> deadZone = CameraDeadZone::Instance()) {
    deadZone->SetUp(deadZoneData);
    deadZone->ChangeDeadZone(Stage());
  }

  isSwipeMove = UserSaveData::Ins()->IsSwipeControl();
  // SetUp may run again on the same fish; removing first keeps it from being subscribed twice.
  GameEvent::OnSwipeChange->Remove(this);
  GameEvent::OnSwipeChange->Add(this, [this] { isSwipeMove = UserSaveData::Ins()->IsSwipeControl(); });
}

void MainCharacter::SetupMovementType() {
  if (!moveState) return;
  // The testers' eight-direction switch holds for every level of the run.
  moveState->use8Direction = Database::globalConfig()->use8Direction;
  moveState->SetupMovementType(*this, &Model(), movementSmoothing);
}

void MainCharacter::StartLevel() {
  isActived = true;
  // Until this is found there is no joystick, and ResetJoystick does nothing.
  uiControl = Scene::Find<UIGameControl>(true);
}

void MainCharacter::TryAgain() {
  // A restart keeps a living fish, which only takes the size and place in the drawing order of its new level.
  growth.Kill();
  SetSortingOrder(-Level());
  Model().SetLocalScale(NormalScale());
  if (const Ref<CameraDeadZone> deadZone = CameraDeadZone::Instance()) deadZone->ChangeDeadZone(Stage());
  // What follows is for a dead fish only; a living one keeps its guardians, its steering and its
  // state.
  if (isActived) return;
  SetDirectionMove(1.f);
  DropShields();
  // The dash's tween ends with the life, so the flag is cleared here and not left to the tween's
  // completion.
  isDash = false;
  isSuck = false;
  canMove = true;
  isActived = true;
  GetObject().SetActive(true);
  if (rigid) rigid->velocity = {};
  SetHp(1);
  StartMoving();
  ResetJoystick();
  ActiveEatCollide(true);
}

void MainCharacter::DeactiveMovement() {
  isActived = false;
  if (rigid) rigid->velocity = {};
}

// Growth

int MainCharacter::Stage() const { return InGameDefine::GetIdxWithMainCharacterLevel(Level()); }

Vec3 MainCharacter::NormalScale() const {
  if (scaleLevelUp.empty()) return {1.f, 1.f, 1.f};
  const Ref<GameController> controller = GameController::Ins();
  const bool timed = controller && controller->IsTimed();
  // Stages beyond the table keep its last size.
  const auto last = static_cast<int>(scaleLevelUp.size()) - 1;
  // A timed level keeps the first size throughout. Otherwise, with three sizes, stage 1 takes the
  // second and stage 5 the third.
  const float scale = scaleLevelUp[timed ? 0 : std::clamp(Stage(), 0, last)];
  return {scale, scale, 1.f};
}

void MainCharacter::GainExp(float gain) {
  if (!isActived) return;
  // The factor is 2, or 4 with the double-fish booster: a gain of 15 adds 30 or 60.
  exp += gain * static_cast<float>(RewardFactor());
  GameEvent::OnUpdateUILevel();

  const int stage = Stage();
  // Past the last threshold experience still adds up, but no further level comes of it.
  if (stage < 0 || stage >= static_cast<int>(expLevelUp.size())) return;
  if (exp < expLevelUp[stage]) return;

  // One level at most for each gain: the rest waits for the next.
  exp -= expLevelUp[stage];
  // Levels go in steps of two, one step for each stage. With a threshold of 100, a fish at 90 that
  // gains 30 moves up and keeps 20.
  SetLevel(Level() + 2);
  SetSortingOrder(-Level());
  GameEvent::OnUpdateUILevel();
  GameEvent::OnMCLevelUp();
  Grow();

  if (Level() < LastLevel()) {
    GameEvent::OnShowUIYummy(this);
    onGrowth();
    Play(SoundDefine::sfxGrowUp);
    if (const Ref<CameraDeadZone> deadZone = CameraDeadZone::Instance()) deadZone->ChangeDeadZone(Stage());
    return;
  }
  ResetJoystick();
  // The goal is reached: the callback is dropped and Invisible is given no duration before the
  // level's end is announced, so a late bite can't cost a life.
  onDead = nullptr;
  AddBuff(BuffDefine::Invisible);
  GameEvent::OnLevelComplete();
}

void MainCharacter::LevelUp() {
  const int stage = Stage();
  // The experience is set to the threshold, not added to it, so GainExp takes all of it away
  // again: a fish at 40 of 100 starts the next stage at 0. The fish must be active, or GainExp
  // returns before it raises the level.
  if (stage >= 0 && stage < static_cast<int>(expLevelUp.size())) exp = expLevelUp[stage];
  GainExp(0.f);
}

void MainCharacter::Grow() {
  // Two tweens on one scale would pull against each other when levels follow quickly, as with a
  // head start.
  growth.Kill();
  growth = Tween::Scale(&Model(), NormalScale(), kGrowthSeconds);
}

// Steering and skills

Ref<ui::Joystick> MainCharacter::CurJoystick() const { return uiControl ? uiControl->joystick() : nullptr; }

Vec2 MainCharacter::SteeringDirection() const {
  if (isSwipeMove) {
    if (const Ref<SwipeController> swipe = SwipeController::Ins()) return swipe->Direction();
  }
  const Ref<ui::Joystick> stick = CurJoystick();
  return stick ? stick->Direction() : Vec2();
}

Vec2 MainCharacter::Heading() const {
  const Vec2 direction = SteeringDirection();
  // A direction of almost no length can't be normalized, so an untouched control means straight
  // ahead.
  return engine::Length(direction) < 0.00001f ? Forward() : engine::Normalized(direction);
}

bool MainCharacter::IsInWater() const {
  const Ref<MapInGameConfig> map = MapInGameConfig::Instance();
  // Without a map, everywhere counts as water.
  if (!map) return true;
  const Object& point = checkWaterPoint ? *checkWaterPoint : GetObject();
  return map->IsWater(point.Position2D());
}

void MainCharacter::ActiveDash() {
  if (isDash || !CanMove() || !rigid) return;
  const SkillConfigData* skill = Database::skillConfig()->SpeedBoostConfig();
  if (!skill) return;
  // Here speed times boost is a distance, not a rate: a speed of 5 and a boost of 2 carry the fish
  // 10 units within the skill's duration. A running speed boost therefore lengthens the dash too.
  Vec2 target = rigid->Position() + Heading() * curSpeed * skill->valueBoost;
  if (const Ref<MapInGameConfig> map = MapInGameConfig::Instance(); map && map->topLeft && map->botRight) {
    target = map->ClampMap(target);
  }
  Tween::MoveBody(rigid, target, skill->duration).Ease(Ease::Linear).OnComplete(this, [this] { isDash = false; });
  if (vfx) vfx->PlaySingleVfxWithAction(FishVfxAction::Dash);
  Play(SoundDefine::sfxWhoosh);
  isDash = true;
}

void MainCharacter::ActiveJump() {
  if (!CanMove() || !jumpState) return;
  SetState(FishStateType::Jump);
  // SetState can refuse, as it does for an eaten fish, so the jump is requested only if the state
  // really holds. A fish already in Jump passes as well, and its request goes through.
  if (IsState(FishStateType::Jump)) jumpState->RequestJump();
}

void MainCharacter::ActiveSuck() {
  const SkillConfigData* skill = Database::skillConfig()->SuckConfig();
  if (!skill || !fov) return;
  if (vfx) vfx->PlaySingleVfxWithAction(FishVfxAction::Suck, false, skill->duration);
  Play(SoundDefine::sfxSuck);
  // Set before the call, so that the callback has the last word on it whenever it runs.
  isSuck = true;
  fov->ActiveBlackHole(skill->duration, skill->valueBoost, {this, [this] {
                                                              // A fish that died meanwhile does not get its
                                                              // movement back here; TryAgain gives it.
                                                              if (isActived) canMove = true;
                                                              isSuck = false;
                                                            }});
  ChangeSuck();
}

void MainCharacter::BoosterSpeed(float valueBoost, float duration) {
  // The boost starts from the default speed, so a second one replaces the first: 5 at 1.5 gives
  // 7.5 each time, never 11.25. Killing the old timer below keeps it from cutting the new boost
  // short.
  curSpeed = defaultSpeed * valueBoost;
  const Ref<Object> effect = vfx ? vfx->PlaySingleVfxWithAction(FishVfxAction::SpeedBoost, true) : nullptr;
  boosterSpeed.Kill();
  // On game time, as the boost's countdown on screen: a pause or a video holds both, and the boost is not used up
  // behind them while the countdown still shows it.
  boosterSpeed = Tween::CallAfter(this, duration, [this] { EndSpeedBoost(); });
  boosterSpeed.OnUpdate(this, [this, effect] {
    if (!effect) return;
    // The trail leans with the fish, nose up positive whichever way it looks.
    const Vec2 heading = Heading();
    // The x part is mirrored for a fish that looks left. Swimming level to the left, (-1, 0)
    // becomes (1, 0) and the angle 0; unmirrored it would be 180 and be clamped to a full tilt.
    const float angle = engine::AngleOf({facingRight ? heading.x : -heading.x, heading.y});
    const float target = std::clamp(angle, -kMaxEffectTilt, kMaxEffectTilt);
    effect->SetLocalRotation(
        engine::MoveTowardsAngle(effect->LocalRotation(), target, kEffectTiltSpeed * Time::Delta()));
  });
}

void MainCharacter::EndSpeedBoost() {
  boosterSpeed.Kill();
  // BoostSpeedActive compares these two speeds, so they must be exactly equal once the boost is
  // over.
  curSpeed = defaultSpeed;
  if (vfx) vfx->StopSingleVfxWithAction(FishVfxAction::SpeedBoost);
}

// Guardians

void MainCharacter::SetShield(int value) {
  // Guardians that no longer exist would still count in Shield, so they go first.
  std::erase_if(shieldFishes, [](const Ref<ShieldFish>& each) { return !each; });
  // The value only tells that a bite was taken: with three guardians, 2 and 0 both leave two.
  if (shieldFishes.empty() || value >= Shield()) return;
  // This is a copy, because the erase below destroys the element in the list.
  const Ref<ShieldFish> guardian = shieldFishes.front();
  shieldFishes.erase(shieldFishes.begin());
  if (const Ref<Object> effect = vfx ? vfx->PlaySingleVfxWithAction(FishVfxAction::Shield) : nullptr) {
    effect->SetPosition(guardian->GetObject().Position());
  }
  guardian->GetObject().SetActive(false);
  Play(SoundDefine::sfxFishShieldEaten);
  AddBuff(BuffDefine::Invisible, 0.f, kShieldInvisible);
}

void MainCharacter::DropShields() {
  for (const auto& guardian : shieldFishes) {
    if (guardian) guardian->GetObject().SetActive(false);
  }
  shieldFishes.clear();
  // The base version is named on purpose: the override spends a guardian and never touches the
  // base's own count.
  Fish::SetShield(0);
}

// Life and death

void MainCharacter::OnDamage(int damage) {
  Fish::OnDamage(damage);
  UserAds& ads = UserSaveData::Ins()->ads;
  const int stage = Stage();
  if (exp > ads.loseStreakBestExp && stage >= ads.loseStreakBestLv) ads.loseStreakBestExp = exp;
  if (ads.loseStreakBestLv < stage) ads.loseStreakBestLv = stage;
  GameEvent::OnUpdateUILevel();
}

void MainCharacter::DeadActive() {
  Fish::DeadActive();
  // The boost's timer ends with the life, so its speed must too.
  EndSpeedBoost();
  // The size may stop halfway; it is set outright on the way back to life.
  growth.Kill();
}

void MainCharacter::ActiveEatCollide(bool isActive) {
  if (collideWith) collideWith->GetObject().SetActive(isActive);
  if (radar) radar->GetObject().SetActive(isActive);
}

void MainCharacter::OnDisable() {
  // Switched off here, the guardian's effect does not reappear with the fish when its object is
  // activated again.
  if (vfx) vfx->StopSingleVfxWithAction(FishVfxAction::Shield);
}

void MainCharacter::ResetJoystick() {
  if (uiControl) uiControl->JoystickActive();
}

}  // namespace game
