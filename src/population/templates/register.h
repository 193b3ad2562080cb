#pragma once

#include "foundation/prelude.h"

namespace game {

/// The maps, the schools, the creatures and the boosters.
void RegisterPopulation(Catalog& catalog);

}  // namespace game
