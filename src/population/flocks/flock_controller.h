#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/nav/flock_group.h"
#include "engine/nav/spline_follower.h"
#include "foundation/localize_object.h"
#include "foundation/prelude.h"
#include "population/movement/enemy_move_type.h"

namespace game {

class EnemyController;
class Fish;
class SplineSizeRuntime;
struct EnemyConfigIngame;

/// A school: a pooled set of enemy fish that are released together and swim after one destination, along a path or
/// between random points. It switches itself off with its last member, and pays a bonus to a player who eats them all.
class FlockController : public engine::FlockGroup {
 public:
  std::vector<Ref<EnemyController>> fishes;  // in the order of Agents
  Ref<Object> target;                        // marks the destination
  Ref<engine::SplineFollower> splineFollow;  // carries the destination along a path
  LocalizeObject schoolBonusLocalize;
  bool isMoveSpline = false;

  float SplineSpeed() const { return splineFollow->speed; }

  /// Places the school and activates every member. `data` is the path to follow, if any.
  void Active(const std::string& nameFish, const std::string& nameAnalytic, int level, int hp,
              const EnemyConfigIngame& config, int mainLevel, const std::vector<EnemyMoveType>& moveType,
              Callback<Ref<Fish>> whenDead, const std::any& data);
  void ChangeDestination();
  /// Counts a member as eaten by the player. True, with a text flying from `position`, when that earns the bonus.
  bool CheckBonus(const Vec3& position, int score, const Vec3& firstDestination);

 private:
  void OnUpdate() override;

  void PlaceOnPath(const SplineSizeRuntime& path, Vec2 speedRange);
  void PlaceFree();
  void SetDestination(Vec2 position);
  void OnDeadHandle(Ref<Fish> fish);
  void SetEntity(float newCohesion, float newAlignment, Ref<engine::NavAgent> newLeader,
                 Ref<engine::NavAgent> deadMember);
  static void ChangeHpEntity(engine::NavAgent& deadMember) { deadMember.health = 0.f; }
  /// Gives the school a new temper, so that it draws together and spreads out as it goes.
  void Regroup(Ref<engine::NavAgent> newLeader = {}, Ref<engine::NavAgent> deadMember = {});
  /// False when nobody is left to lead.
  bool PassOnLead(Fish& deadFish);

  float counter = 0.f;  // seconds since the destination was last sent
  int beingEatenByMainCount = 0;
  double timeCheckEatenByMain = 0;  // game time of the latest member eaten by the player
  bool isFly = false;
  Callback<Ref<Fish>> onDead;
};

}  // namespace game
