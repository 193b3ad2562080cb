#pragma once

#include <functional>
#include <string>

#include "foundation/prelude.h"

namespace game {

class BoosterItem;
class DetailBooster;
class ShopBoosterGroup;

/// The shop with its booster and treasure tabs.
void RegisterShop(Catalog& catalog);

// The pieces that the inventory's booster tab shares with the shop.

/// A cell's button, with the booster's picture, its lock and the selection mark, wired to `item`.
void AddBoosterCell(Object& parent, std::string name, BoosterItem& item, bool withName);
/// The detail and buy panel, filling `parent`; `isInventory` tells analytics which panel it is.
DetailBooster& AddDetailBooster(Object& parent, bool isInventory);
/// A scrolling grid of cells over `parent`, one for each booster of the catalogue, made by `makeItem` in the grid.
ShopBoosterGroup& AddBoosterList(Object& parent, DetailBooster& detail, bool isShop,
                                 const std::function<BoosterItem&(Object&)>& makeItem);

}  // namespace game
