/*
 * Deals the catalogue's boosters out to ready-made cells and keeps the detail panel on the chosen
 * one. Enabling rebuilds the list, sizes the content and loads the first cell; later choices
 * arrive through each cell's callback, and purchases come back from the panel to refresh the
 * matching cell.
 */
#include "meta/shop/shop_booster_group.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "level/game_event.h"
#include "meta/shop/booster_item.h"
#include "meta/shop/detail_booster.h"

namespace game {

void ShopBoosterGroup::OnEnable() {
  // Removing first keeps a single subscription however often this runs; a doubled one would handle
  // each purchase twice.
  detailBooster->onBuySuccess.Remove(this);
  detailBooster->onBuySuccess.Add(this, &ShopBoosterGroup::BuyBoosterSuccess);
  GameEvent::OnBoosterEquipedToggle->Remove(this);
  GameEvent::OnBoosterEquipedToggle->Add(this, &ShopBoosterGroup::ActiveBoosterEquiped);

  const UserInventory& inventory = UserSaveData::Ins()->inventory;
  std::vector<BoosterDefine> listed;
  for (const BoosterProductConfigData& product : Database::boosterProductConfig()->boosterConfig) {
    if (isShop || inventory.GetBoosterStatus(product.boostDefine)) listed.push_back(product.boostDefine);
  }

  int shown = 0;
  for (std::size_t i = 0; i < boosterItems.size(); ++i) {
    BoosterItem& item = *boosterItems[i];
    item.GetObject().SetActive(i < listed.size());
    if (i >= listed.size()) continue;
    item.SetUp(listed[i], {this, &ShopBoosterGroup::ActiveBoosterItem});
    ++shown;
  }
  // One row more than the full ones, as the list has always been laid out.
  const int lines = shown / boosterAmountEachLine + 1;
  // With four cells to a line and 300 per line, 7 cells give 2 lines and 600, and 8 give 3 lines
  // and 900.
  boosterContent->SetHeight(boosterHeightEachLine * static_cast<float>(lines));

  if (boosterItems.empty()) return;
  curBoosterSelected = boosterItems.front();
  curBoosterSelected->Selected(true);
  detailBooster->LoadDetail(curBoosterSelected->curDefine);
}

void ShopBoosterGroup::OnDisable() {
  detailBooster->onBuySuccess.Remove(this);
  GameEvent::OnBoosterEquipedToggle->Remove(this);
}

void ShopBoosterGroup::ActiveBoosterItem(BoosterItem& item) {
  if (curBoosterSelected && curBoosterSelected.Get() != &item) curBoosterSelected->Selected(false);
  // Choosing the current cell again changes nothing, so the panel isn't reloaded.
  if (curBoosterSelected.Get() == &item) return;
  curBoosterSelected = item;
  detailBooster->LoadDetail(item.curDefine);
}

void ShopBoosterGroup::ActiveBoosterEquiped(BoosterDefine define) { detailBooster->LoadDetail(define); }

void ShopBoosterGroup::BuyBoosterSuccess(BoosterDefine define) {
  for (const Ref<BoosterItem>& item : boosterItems) {
    if (item->curDefine != define) continue;
    item->UpdateAmountEquip();
    return;
  }
}

}  // namespace game
