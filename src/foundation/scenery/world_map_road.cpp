/*
 * Spreads level dots evenly along a chapter's polyline from the world map's JSON, with the first
 * and last dots on its two ends.
 */
#include "foundation/scenery/world_map_road.h"

#include "engine/assets/json.h"

namespace game {

std::vector<engine::Vec2> WorldMapRoad(std::string_view chapter, int count) {
  const engine::Json json = engine::Json::Load("scenery/world_map.json")["roads"][chapter];
  const auto road = json.As<std::vector<engine::Vec2>>();  // evenly spaced
  if (road.size() < 2) json.Fail("needs two points or more");

  std::vector<engine::Vec2> places;
  for (int i = 0; i < count; ++i) {
    // A lone dot goes half way, which also avoids a division by zero.
    const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    const float along = share * static_cast<float>(road.size() - 1);
    // With five points and three dots, the last dot has along 4, held to segment 3 with a blend of
    // 1: the road's end.
    const std::size_t passed = std::min(static_cast<std::size_t>(along), road.size() - 2);
    places.push_back(engine::Lerp(road[passed], road[passed + 1], along - static_cast<float>(passed)));
  }
  return places;
}

}  // namespace game
