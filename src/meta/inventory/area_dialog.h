#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "foundation/view/view.h"
#include "meta/shop/booster_item.h"

namespace game {

class BoosterDragging;
class BoosterEquipedToggle;
class DetailBooster;

/// The bag: three equip slots over the list of the boosters that the player has opened. The player chooses a slot,
/// then taps a booster, whose icon flies into the slot. The level's booster buttons take the three saved slots.
class AreaDialog : public View {
 public:
  static inline Static<Ref<AreaDialog>> Instance;

  std::vector<Ref<ui::Image>> slotsBoosterEquip;  // in slot order
  std::vector<Ref<BoosterDragging>> slotBoosterDragging;
  Ref<DetailBooster> detailBooster;
  std::vector<Ref<class BoosterInventoryItem>> boosterItems;

  Ref<BoosterEquipedToggle> CurSlotBooster() const { return curSlotBooster; }

  void UpdateUIEquipBooster() const;
  void SelectEquipSlot(Ref<BoosterEquipedToggle> toggle) { curSlotBooster = toggle; }
  /// An idle fly icon with that picture, switched on; empty while all are flying.
  Ref<BoosterDragging> GetDraggingItem(const engine::Sprite& sprite) const;
  virtual void ShowItemSnap(const ui::Image& slotImage, BoosterDefine booster);
  /// The slot image nearest to `trans`, if it lies within `snapRange`.
  bool FindSnapPoint(const Object& trans, float snapRange, Ref<ui::Image>& closestSnapPoint) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  virtual void ShowHandle() { curSlotBooster = nullptr; }

 private:
  Ref<BoosterEquipedToggle> curSlotBooster;
};

/// A row of the bag's list: a booster with the amount that the player owns. A tap sends it to the chosen slot.
class BoosterInventoryItem : public BoosterItem {
 public:
  Ref<ui::Text> amountTxt;
  Ref<AreaDialog> controller;

  void SetUp(BoosterDefine define, Callback<BoosterItem&> onActived) override;
  void ReloadData(BoosterDefine define) override;
  void UpdateAmountEquip() override;
  void OnPointerDown();

 private:
  Ref<BoosterDragging> curDragging;
};

}  // namespace game
