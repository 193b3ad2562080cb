#pragma once

#include <string>
#include <vector>

#include "data/config/fish/fish_stat.h"
#include "level/fish/fish.h"

namespace engine {
class SplineFollower;
}

namespace game {

class DangerZone;
class EnemyMoveState;
class Radar;
class ShrinkAnim;
struct EnemyConfigIngame;
enum class EnemyMoveType;

/// An enemy fish. It comes from the level's pool, or with its school; a spawn slot starts each life with Active and
/// hears of its end through the death callback.
class EnemyController : public Fish {
 public:
  // From the template.
  bool isInFlock = false;
  bool isFly = false;
  Ref<Object> offsetHead;
  Ref<Object> offsetTail;
  Ref<Object> eatVfxPoint;
  Ref<ShrinkAnim> shrinkAnim;  // optional
  Ref<engine::SplineFollower> splineFollower;
  Ref<DangerZone> dangerZone;
  Ref<FishCollideWith> fishCollideWith;
  Ref<Radar> radar;
  Ref<FishBody> subBody;  // optional: the bite marker
  Ref<EnemyMoveState> moveState;

  // From the activation.
  float shrinkScale = 1.f;
  Ref<Collider> movementZone;
  FishStatInGame fishStatInGame;

  /// `mainLevel` is the player's, and picks the stats. `data` is for the movement strategy: a path, or nothing.
  void Active(const std::string& name, const std::string& analyticsName, int sizeLevel, int hitPoints,
              const EnemyConfigIngame& config, int mainLevel, const std::vector<EnemyMoveType>& moveType,
              Callback<Ref<Fish>> whenDead, const std::any& data = {});

  /// Whether an arrow warns of it while it is off the screen.
  bool ShowWarning() const { return showWarning; }
  void SetShowWarning(bool value) { showWarning = value; }
  bool IsBarracuda() const;
  float CurSpeed() const { return curSpeed; }
  float DistanceToHeadOffset() const;
  float DistanceToTailOffset() const;

  /// Each draws a new `curSpeed`: from the whole of its range, and from the part above the current one.
  float SetRandomSpeed();
  float SetRandomBigger();
  void PlayShrinkAnim(float timeFade, const Vec3& startScale, const Vec3& endScale);

  void DeadActive() override;
  void ChangeEat() override;
  void ReverseMove(Fish& targetDanger) override;
  void AttackMove(Fish& targetWeaker) override;
  void ActiveEatCollide(bool isActive) override;
  void ActiveAllCollide(bool isActive) override;

 private:
  void OnDisable() override;

  void DrawWorth(int hitPoints);
  void ResetModel();

  bool showWarning = false;
};

}  // namespace game
