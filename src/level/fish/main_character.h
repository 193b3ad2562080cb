#pragma once

#include <vector>

#include "level/camera/camera_dead_zone.h"
#include "level/fish/fish.h"
#include "level/in_game_define.h"

namespace engine::ui {
class Joystick;
}

namespace game {

class FishJumpState;
class MainCharacterMoveState;
class Radar;
class ShieldFish;
class UIGameControl;
struct MainCharacterConfig;

/// The player's fish: it grows by eating, dashes, jumps and sucks. The level controller makes it, sets it up once and
/// revives it after each lost life.
class MainCharacter : public Fish {
 public:
  /// It falls into the level from this far above the rebirth point.
  static constexpr float kFallHeight = 15.f;

  // From the template.
  Ref<FieldOfView> fov;
  Ref<FishCollideWith> collideWith;
  Ref<Object> detectSuck;
  Ref<Radar> radar;
  Ref<Object> shieldFishPoint;  // the fish's centre; it neither grows nor hides with the model
  Ref<Object> effectPoint;
  Ref<Object> yummyPoint;
  Ref<Object> checkWaterPoint;
  float movementSmoothing = 0.05f;
  std::vector<CameraDeadZone::DeadZoneData> deadZoneData;
  Ref<MainCharacterMoveState> moveState;
  Ref<FishJumpState> jumpState;
  Event<> onGrowth;

  std::vector<float> scaleLevelUp;  // by stage
  std::vector<float> expLevelUp;    // the experience that ends each stage
  bool isSwipeMove = false;
  bool isDash = false;
  bool isSuck = false;
  std::vector<Ref<ShieldFish>> shieldFishes;
  static inline Static<bool> reviveWithAdsLevel1;

  void SetUp(int hitPoints, int startLevel, const MainCharacterConfig& mcConfig);
  void SetupMovementType();
  void StartLevel();
  /// Brings a dead fish back, with its level and experience.
  void TryAgain();
  void DeactiveMovement();

  // Growth
  /// 0, 1, 2... for the levels 2, 4, 6...
  int Stage() const;
  Vec3 NormalScale() const;
  /// Grows by one stage at most.
  void GainExp(float gain) override;
  void LevelUp();
  /// It has reached the level's goal, after which nothing may eat it.
  bool IsFullGrown() const { return !expLevelUp.empty() && Level() >= LastLevel(); }

  /// Rewards are always doubled, and doubled again by the double-fish booster. The offer's mark adds nothing.
  bool IsX2Exp() const { return true; }
  bool IsX2Fish() const { return isX2Fish; }
  void SetIsX2Fish(bool value) { isX2Fish = value; }
  bool IsX2ExpAds() const { return isX2ExpAds; }
  void SetIsX2ExpAds(bool value) { isX2ExpAds = value; }
  int RewardFactor() const { return (IsX2Exp() ? 2 : 1) * (isX2Fish ? 2 : 1); }

  // Steering and skills
  Ref<ui::Joystick> CurJoystick() const;
  /// By swipe or by joystick, of length 1 at most.
  Vec2 SteeringDirection() const;
  /// Whether its back is under the water line.
  bool IsInWater() const;
  void ActiveDash();
  void ActiveJump();
  void ActiveSuck();
  void BoosterSpeed(float valueBoost, float duration);
  bool BoostSpeedActive() const { return curSpeed != defaultSpeed; }

  // Guardians
  void AddShield(Ref<ShieldFish> shieldFish) { shieldFishes.push_back(shieldFish); }
  int Shield() const override { return static_cast<int>(shieldFishes.size()); }
  /// Any value below their number costs one guardian.
  void SetShield(int value) override;

  void OnDamage(int damage) override;
  void DeadActive() override;
  void ActiveEatCollide(bool isActive) override;

 private:
  void OnDisable() override;

  void Grow();
  void ResetForNewLife();
  void ResetJoystick();
  /// Where it is steered, or else straight ahead; of length 1.
  Vec2 Heading() const;
  void EndSpeedBoost();
  void DropShields();
  int LastLevel() const { return InGameDefine::GetLevelWithIdxLevel(static_cast<int>(expLevelUp.size())); }

  Ref<UIGameControl> uiControl;
  float defaultSpeed = 0.f;
  bool isX2ExpAds = false;
  bool isX2Fish = false;
  Tween boosterSpeed;
  Tween growth;
};

}  // namespace game
