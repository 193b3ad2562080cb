#pragma once

#include "foundation/kit/kit.h"

namespace game {

/// The league's three dialogs: the board from the lobby, the count after a level, and the promotion.
void RegisterLeague(Catalog& catalog);
/// Makes the lobby's league button show the player's league; answers its picture.
kit::Widget<ui::Image> AddLeagueButtonIcon(const kit::Widget<ui::Button>& button);

}  // namespace game
