/*
 * Runs the bag, where a tap on a booster row sends an icon to the chosen equip slot and the
 * landing saves the booster there. A slot that is switched on reports itself through a static
 * callback, and the dialog keeps it as the current slot. A tapped row then borrows an inactive
 * icon, which flies to that slot and calls ShowItemSnap. The slot pictures are drawn from the
 * saved list, so the save has to change before they are refreshed.
 */
#include "meta/inventory/area_dialog.h"

#include <limits>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "lobby/topbar/topbar.h"
#include "meta/inventory/booster_equiped_toggle.h"

namespace game {

void AreaDialog::OnCreate() {
  View::OnCreate();
  Instance = this;
  BoosterEquipedToggle::OnSelectEquipSlot = {this, &AreaDialog::SelectEquipSlot};
  // Rows reach the chosen slot and the flying icons through this reference; without it a tap only
  // selects the row.
  for (const auto& item : boosterItems) item->controller = this;
}

// The callback is static and would otherwise outlive the dialog that it is bound to.
void AreaDialog::OnDestroy() { BoosterEquipedToggle::OnSelectEquipSlot = nullptr; }

void AreaDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
  UpdateUIEquipBooster();
  // The base version forgets the slot chosen on the last visit, so no icon flies until a slot is
  // chosen again.
  ShowHandle();
}

void AreaDialog::OnHide() {
  View::OnHide();
  Topbar::BringToFront(*this);
}

void AreaDialog::UpdateUIEquipBooster() const {
  const std::vector<BoosterDefine>& equipped = UserSaveData::Ins()->inventory.equipBooster;
  // Stops at the shorter of the two lists: with fewer saved entries than slots, the remaining
  // pictures stay as they are.
  for (std::size_t i = 0; i < equipped.size() && i < slotsBoosterEquip.size(); ++i) {
    ui::Image& image = *slotsBoosterEquip[i];
    const BoosterProductConfigData* product =
        equipped[i] == BoosterDefine::None ? nullptr : Database::boosterProductConfig()->GetBooster(equipped[i]);
    // An empty slot and a booster missing from the configuration both hide the picture, which
    // ChooseEquipSlot takes to mean that there is no booster to announce.
    image.GetObject().SetActive(product != nullptr);
    if (product) image.SetSprite(product->avatarSprite);
  }
}

Ref<BoosterDragging> AreaDialog::GetDraggingItem(const engine::Sprite& sprite) const {
  for (const auto& icon : slotBoosterDragging) {
    // Being active marks an icon as taken. SetUp switches it on, and it becomes free again when
    // Active finds no target or the flight ends.
    if (icon->GetObject().IsActive()) continue;
    icon->SetUp(sprite);
    return icon;
  }
  return nullptr;
}

void AreaDialog::ShowItemSnap(const ui::Image& slotImage, BoosterDefine booster) {
  for (std::size_t slot = 0; slot < slotsBoosterEquip.size(); ++slot) {
    // The slot's number is the position of this very image in the list, so the list must keep the
    // order of the saved slots. An unknown image changes nothing in the save.
    if (slotsBoosterEquip[slot].Get() != &slotImage) continue;
    UserSaveData::Ins()->inventory.ValidateEquipBooster(static_cast<int>(slot), booster);
    break;
  }
  UpdateUIEquipBooster();
}

bool AreaDialog::FindSnapPoint(const Object& trans, float snapRange, Ref<ui::Image>& closestSnapPoint) const {
  float closest = std::numeric_limits<float>::max();
  closestSnapPoint = nullptr;
  for (const auto& image : slotsBoosterEquip) {
    const float distance = engine::Length(image->GetObject().Position2D() - trans.Position2D());
    if (distance < closest) {
      closest = distance;
      closestSnapPoint = image;
    }
  }
  // With slots at distances 120 and 80, a range of 100 accepts the second. A range of 50 gives
  // false, yet closestSnapPoint still holds that slot, so callers must go by the result.
  return closestSnapPoint && closest <= snapRange;
}

void BoosterInventoryItem::SetUp(BoosterDefine define, Callback<BoosterItem&> onActived) {
  curDefine = define;
  if (const BoosterProductConfigData* product = Database::boosterProductConfig()->GetBooster(define)) {
    bool isOpen = false;
    const int amount = UserSaveData::Ins()->inventory.AmountBooster(define, isOpen);
    boosterIconImg->grey = bgImg->grey = !isOpen;
    lockObj->SetActive(!isOpen);
    boosterIconImg->SetSprite(product->avatarSprite);
    if (const std::string& background = Database::globalConfig()->defaultBgBook; !background.empty()) {
      bgImg->SetSprite(background);
    }
    amountTxt->SetText(std::to_string(amount));
  }
  Selected(false);
  UpdateAmountEquip();
  onActive = std::move(onActived);
}

void BoosterInventoryItem::ReloadData(BoosterDefine define) {
  curDefine = define;
  if (const BoosterProductConfigData* product = Database::boosterProductConfig()->GetBooster(define)) {
    bool isOpen = false;
    const int amount = UserSaveData::Ins()->inventory.AmountBooster(define, isOpen);
    boosterIconImg->SetSprite(product->avatarSprite);
    lockObj->SetActive(!isOpen);
    amountTxt->SetText(std::to_string(amount));
  }
  Selected(false);
}

void BoosterInventoryItem::UpdateAmountEquip() {
  amountTxt->SetText(std::to_string(UserSaveData::Ins()->inventory.AmountBooster(curDefine)));
}

void BoosterInventoryItem::OnPointerDown() {
  const Ref<BoosterEquipedToggle> slot = controller ? controller->CurSlotBooster() : nullptr;
  if (slot && slot->IsOn()) {
    // With every icon in flight, the tap only selects the row.
    if (const Ref<BoosterDragging> icon = controller->GetDraggingItem(boosterIconImg->GetSprite())) {
      // Placed over the row before Active, so that the flight sets out from there.
      icon->GetObject().SetPosition(GetObject().Position2D());
      curDragging = icon;
      icon->Active(*controller, curDefine);
    }
  }
  SelectedBtnHandle();
}

}  // namespace game
