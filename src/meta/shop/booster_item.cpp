/*
 * Draws one booster as a selectable item, with its picture, name and lock, and reports a press to
 * its owner. SetUp has to run before a press, as it supplies the callback.
 */
#include "meta/shop/booster_item.h"

#include "data/database.h"
#include "data/save/user_save_data.h"

namespace game {

bool BoosterItem::ShowBooster(BoosterDefine define) {
  curDefine = define;
  const BoosterProductConfigData* product = Database::boosterProductConfig()->GetBooster(define);
  // For a booster without a product the old picture, name and lock stay, though curDefine has
  // already changed.
  if (!product) return false;
  boosterIconImg->SetSprite(product->avatarSprite);
  if (nameTxt) nameTxt->SetText(product->NameDisplay());
  lockObj->SetActive(!UserSaveData::Ins()->inventory.GetBoosterStatus(define));
  return true;
}

void BoosterItem::SetUp(BoosterDefine define, Callback<BoosterItem&> onActived) {
  ShowBooster(define);
  const std::string& background = Database::globalConfig()->defaultBgBook;
  if (!background.empty()) bgImg->SetSprite(background);
  Selected(false);
  onActive = std::move(onActived);
}

void BoosterItem::ReloadData(BoosterDefine define) { ShowBooster(define); }

void BoosterItem::SelectedBtnHandle() {
  Selected(true);
  // Called after the item is marked, and passes the item itself so that the owner knows which one
  // was pressed.
  onActive(*this);
}

}  // namespace game
