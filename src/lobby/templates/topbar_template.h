#pragma once

#include "foundation/prelude.h"

namespace game {

/// Adds the run's one top bar to the first scene: switched off, and kept across scenes.
void AddTopbar(Object& scene);

}  // namespace game
