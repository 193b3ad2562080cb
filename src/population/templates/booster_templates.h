#pragma once

#include "foundation/prelude.h"

namespace game {

/// Adds the pickup "Boosters/<id>" and the impact "Impacts/<id>" of every kind of booster, the "Companions/..." and
/// the "Effects/..." of their skills.
void RegisterBoosters(Catalog& catalog);

}  // namespace game
