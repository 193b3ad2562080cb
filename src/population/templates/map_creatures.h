#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

class CreatureController;

/// Places a map's jellyfish, mines, oysters and mermaid under its root. `layouts` lists names from
/// assets/config/creature_layouts.json, and may be absent. `water` is where the player swims: from the sea floor up to
/// the water line or the top of the map. Gives one creature of each kind that the player can touch.
std::vector<Ref<CreatureController>> BuildMapCreatures(Object& map, const Json& layouts, const Rect& water);

}  // namespace game
