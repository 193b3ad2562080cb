#pragma once

#include "foundation/prelude.h"

namespace game {

/// Every school of assets/config/flocks.json, as "Flocks/<species>".
void RegisterFlocks(Catalog& catalog);

}  // namespace game
