#pragma once

#include "foundation/prelude.h"

namespace game {

/// The first-play tutorial's scene, "Tutorial".
void RegisterTutorial(Catalog& catalog);

}  // namespace game
