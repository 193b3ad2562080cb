#pragma once

#include <functional>
#include <vector>

#include "foundation/kit/kit.h"
#include "foundation/prelude.h"

namespace game {

// The dialogs of the player's own things: the daily gifts, the fish book, the profile and the boosters bag.
void BuildDailyRewardDialog(Object& root);
void BuildFishStoreDialog(Object& root);
void BuildUserProfileDialog(Object& root);
void BuildAreaDialog(Object& root);

void RegisterPlayerDialogs(Catalog& catalog);

class AreaDialog;
class DetailFish;
class FishStoreDialog;
class ShopBoosterGroup;

/// For a copy of the fish book with other parts, such as the lobby's tutorial embeds: `addDetail` puts the detail
/// panel on the area given. Answers the close button.
using FishDetailMaker = std::function<DetailFish&(Object& area)>;
Ref<ui::Button> BuildFishBook(Object& root, FishStoreDialog& dialog, engine::Sorting sorting,
                              const FishDetailMaker& addDetail);

/// The parts of a boosters bag that a copy such as the lobby's tutorial steers.
struct BagParts {
  Ref<ui::Button> close;
  std::vector<Ref<ui::Toggle>> slots;  // in slot order
  Ref<ShopBoosterGroup> list;
};
BagParts BuildBag(Object& root, AreaDialog& dialog, engine::Sorting sorting);

}  // namespace game
