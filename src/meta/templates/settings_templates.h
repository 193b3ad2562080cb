#pragma once

#include "foundation/prelude.h"

namespace game {

/// The settings dialog and the rating prompt.
void RegisterSettings(Catalog& catalog);

}  // namespace game
