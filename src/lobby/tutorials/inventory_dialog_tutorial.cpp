/*
 * Runs the boosters bag as part of the lobby's tutorial. It sees to it that a booster is opened
 * and that the first cell holds at least one, and reports opening, picking and closing to the
 * feature controller as steps 2, 3 and 5.
 */
#include "lobby/tutorials/inventory_dialog_tutorial.h"

#include "data/save/user_save_data.h"
#include "lobby/features/lobby_feature_inventory.h"
#include "meta/inventory/booster_equiped_toggle.h"
#include "meta/shop/booster_item.h"
#include "meta/shop/shop_booster_group.h"

namespace game {

void InventoryDialogTutorial::OnShow() {
  // The lobby's own bag, made after this one, would otherwise hear the slots.
  Instance = this;
  BoosterEquipedToggle::OnSelectEquipSlot = {this, &AreaDialog::SelectEquipSlot};
  // OnAnimHideFinish reads and clears this, so one showing is reported as closed at most once.
  isShown = true;
  AreaDialog::OnShow();
}

void InventoryDialogTutorial::ShowHandle() {
  UserInventory& bag = UserSaveData::Ins()->inventory;
  if (!bag.IsExistBoosterOpened()) bag.OpenBooster(BoosterDefine::Starfish);
}

void InventoryDialogTutorial::OnAnimShowFinish() {
  AreaDialog::OnAnimShowFinish();
  featureController->Step2();
  const auto& cells = boosterGroup->BoosterItems();
  if (cells.empty()) return;
  BoosterItem& first = *cells.front();
  UserInventory& bag = UserSaveData::Ins()->inventory;
  // An amount of 0 becomes 1, while a booster already owned is left as it is, so showing the bag
  // again adds nothing.
  if (bag.AmountBooster(first.curDefine) > 0) return;
  bag.AddBooster(first.curDefine, 1);
  first.ReloadData(first.curDefine);
}

void InventoryDialogTutorial::NextStepTutorial() {
  featureController->Step2HandTutHandle();
  featureController->Step3();
}

void InventoryDialogTutorial::OnAnimHideFinish() {
  // Being put away as it is made is no closing.
  if (std::exchange(isShown, false)) featureController->ValidateStep5();
  AreaDialog::OnAnimHideFinish();
}

}  // namespace game
