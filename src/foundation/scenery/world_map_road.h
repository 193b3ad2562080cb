#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// Where `count` level dots go, in order, on a chapter's stretch of the road in the picture "world/map": reference
/// units from its centre, y up. Up to ten dots of 72 units fit. Throws when there is no such chapter.
std::vector<engine::Vec2> WorldMapRoad(std::string_view chapter, int count);

}  // namespace game
