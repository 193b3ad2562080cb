#pragma once

#include "foundation/prelude.h"

namespace game {

/// The first scene, "Splash", and the splash screen.
void RegisterStartup(Catalog& catalog);

}  // namespace game
