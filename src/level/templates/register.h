#pragma once

#include "foundation/prelude.h"

namespace game {

/// The level scenes, "Game" and "Game Time Mode", and the fish.
void RegisterLevel(Catalog& catalog);

}  // namespace game
