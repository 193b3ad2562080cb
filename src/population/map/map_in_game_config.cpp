/*
 * Answers questions about the level's map by reading the positions of marker objects and the
 * bounds of zones at the time of the call, so a moved marker counts at once. Rectangles are put
 * together from pairs of corner markers, and both water checks go through Submerged(). The water
 * line and fly-away markers may be empty and have fallbacks; the other markers are used without a
 * check and must be set.
 */
#include "population/map/map_in_game_config.h"

#include "engine/physics/collider.h"
#include "foundation/ext/vector_ext.h"
#include "level/camera/light_follow_target.h"

namespace game {
namespace {

constexpr float kNoFlyAwayLimit = -1000.f;
constexpr float kSafeDepth = 1.f;
constexpr float kOpeningLightScale = 6.f;
constexpr float kLightDelay = 0.5f;

// The corners are marked top left and bottom right, while Rect wants its minimum and maximum.
// Markers at (-10, 6) and (10, -6) give (-10, -6) to (10, 6).
Rect Between(const Object& topLeft, const Object& bottomRight) {
  const Vec2 from = topLeft.Position2D(), to = bottomRight.Position2D();
  return {{from.x, to.y}, {to.x, from.y}};
}

}  // namespace

Vec2 MapInGameConfig::LeftZonePos() const { return leftSpawnZone->GetObject().Position2D(); }
Vec2 MapInGameConfig::RightZonePos() const { return rightSpawnZone->GetObject().Position2D(); }
Vec2 MapInGameConfig::BoosterZonePos() const { return boosterSpawnZone->GetObject().Position2D(); }

Vec2 MapInGameConfig::FlyAwayPos() const {
  // Without a marker the limit lies so far down that it hardly restricts a flight.
  return limitFlyAwayPoint ? limitFlyAwayPoint->Position2D() : Vec2(0.f, kNoFlyAwayLimit);
}

void MapInGameConfig::ActiveLight(Ref<Object> target, float timeActive) {
  mainLight->GetObject().SetLocalScale(kOpeningLightScale);
  mainLight->GetObject().SetActive(isDarkScene);
  mainLight->ActiveLight(kLightDelay, timeActive);
  if (isDarkScene) mainLight->Setup(target);
}

void MapInGameConfig::DeactiveLight() { mainLight->GetObject().SetActive(false); }

Vec2 MapInGameConfig::RandomPointInSpawnZone(bool& isRight) const {
  isRight = Random::Range(0, 100) % 2 == 0;
  return isRight ? RandomPointInRightSpawnZone() : RandomPointInLeftSpawnZone();
}

Vec2 MapInGameConfig::RandomPointInLeftSpawnZone() const { return RandomPointIn(*leftSpawnZone); }
Vec2 MapInGameConfig::RandomPointInRightSpawnZone() const { return RandomPointIn(*rightSpawnZone); }
Vec2 MapInGameConfig::RandomPointInBoosterSpawnZone() const { return RandomPointIn(*boosterSpawnZone); }

Vec2 MapInGameConfig::RandomPointIn(Collider& zone) {
  const Rect area = zone.Bounds();
  return VectorExt::RandomPointInRectangle({area.min.x, area.max.y}, {area.max.x, area.min.y});
}

Vec2 MapInGameConfig::ClampMap(Vec2 point) const { return Between(*topLeft, *botRight).Clamp(point); }
// Only x is held inside the map; the height passes through unchanged.
Vec2 MapInGameConfig::ClampMapX(Vec2 point) const { return {ClampMap(point).x, point.y}; }

bool MapInGameConfig::IsOutReverse(Vec2 point) const {
  return !Between(*reverseTopLeft, *reverseBottomRight).Contains(point);
}

bool MapInGameConfig::IsWater(Vec2 point) const { return !waterPoint || point.y < waterPoint->Position2D().y; }

Vec3 MapInGameConfig::ValidateInWater(const Vec3& point) const { return Submerged(point, 0.f); }
Vec3 MapInGameConfig::ValidateInSafeWater(const Vec3& point) const { return Submerged(point, kSafeDepth); }

Vec3 MapInGameConfig::Submerged(const Vec3& point, float depth) const {
  if (!waterPoint) return point;
  const float line = waterPoint->Position2D().y;
  // Depth applies only to points above the line. With the line at 5 and a depth of 1, a height of
  // 6 becomes 4, but 4.5 stays 4.5 although it is less than one unit deep. A moved point also gets
  // z = 0, while others keep theirs.
  return point.y > line ? Vec3(point.x, line - depth, 0.f) : point;
}

}  // namespace game
