#pragma once

#include "foundation/prelude.h"

namespace game {

/// The shop and treasure, the league's dialogs, the settings and the rating prompt.
void RegisterShopLeagueAndSettings(Catalog& catalog);

}  // namespace game
