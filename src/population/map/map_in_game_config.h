#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "level/scene_instance.h"

namespace game {

class CreatureController;
class LightFollowTarget;

/// The root of a level's map: where fish enter, roam and leave, where pickups appear, the bounds, the water line and
/// the player's light. All positions are in the world. Built from a file in assets/maps/ (see docs/maps.md); it lasts
/// as long as the level scene.
class MapInGameConfig : public Component, public SceneInstance<MapInGameConfig> {
 public:
  Ref<Collider> leftSpawnZone;
  Ref<Collider> rightSpawnZone;
  Ref<Collider> movementZone;  // where free fish pick their destinations
  Ref<Collider> boosterSpawnZone;
  Ref<Object> topLeft;
  Ref<Object> botRight;
  Ref<Object> rebirthPoint;
  Ref<Object> waterPoint;          // empty where all is water
  Ref<Object> limitFlyAwayPoint;   // the lowest that a flying fish flees; may be empty
  Ref<Collider> confiderCollider;  // the camera stays inside its Bounds()
  Ref<Object> reverseTopLeft;      // a school member outside this rectangle is ended
  Ref<Object> reverseBottomRight;
  std::vector<Ref<CreatureController>> allEatCreature;
  Ref<LightFollowTarget> mainLight;
  bool isDarkScene = false;

  Vec3 RebirthPosition() const { return rebirthPoint->Position(); }
  Ref<Collider> MovementZone() const { return movementZone; }
  float LimitTop() const { return topLeft->Position2D().y; }
  float LimitBot() const { return botRight->Position2D().y; }
  Vec2 LeftZonePos() const;
  Vec2 RightZonePos() const;
  Vec2 BoosterZonePos() const;
  Vec2 FlyAwayPos() const;

  /// On a dark map, shows the light around `target`, closing in over `timeActive` seconds.
  void ActiveLight(Ref<Object> target, float timeActive);
  void DeactiveLight();

  Vec2 RandomPointInSpawnZone(bool& isRight) const;
  Vec2 RandomPointInLeftSpawnZone() const;
  Vec2 RandomPointInRightSpawnZone() const;
  Vec2 RandomPointInBoosterSpawnZone() const;
  static Vec2 RandomPointIn(Collider& zone);

  Vec2 ClampMap(Vec2 point) const;
  Vec2 ClampMapX(Vec2 point) const;
  bool IsOutReverse(Vec2 point) const;

  /// The water line itself is not water.
  bool IsWater(Vec2 point) const;
  /// A point above the water line comes down to it, or for safe water to one unit below it.
  Vec3 ValidateInWater(const Vec3& point) const;
  Vec3 ValidateInSafeWater(const Vec3& point) const;
  Vec2 ValidateInWater(Vec2 point) const { return ValidateInWater(Vec3(point, 0.f)); }
  Vec2 ValidateInSafeWater(Vec2 point) const { return ValidateInSafeWater(Vec3(point, 0.f)); }

 private:
  void OnCreate() override { DeactiveLight(); }

  Vec3 Submerged(const Vec3& point, float depth) const;
};

}  // namespace game
