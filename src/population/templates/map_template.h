#pragma once

#include "foundation/prelude.h"

namespace game {

struct MapLayout;

/// Builds a map on `root`, which stands at the origin: its zones and points, scenery, light, paths and creatures.
void BuildMap(Object& root, const MapLayout& layout);

/// Every file of assets/maps/, as "Maps/<name>".
void RegisterMaps(Catalog& catalog);

}  // namespace game
