#pragma once

#include "foundation/kit/kit.h"
#include "foundation/prelude.h"

namespace game {

// The dialogs of the player's own things: the daily gifts, the fish book, the profile and the boosters bag.
void BuildDailyRewardDialog(Object& root);
void BuildFishStoreDialog(Object& root);
void BuildUserProfileDialog(Object& root);
void BuildAreaDialog(Object& root);

void RegisterPlayerDialogs(Catalog& catalog);

}  // namespace game
