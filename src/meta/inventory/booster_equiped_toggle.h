#pragma once

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "foundation/prelude.h"
#include "population/boosters/booster_define.h"

namespace game {

class AreaDialog;

/// One of the bag's three equip slots. Switching it on makes it the slot that the next booster goes into, and shows
/// the booster it holds in the detail panel.
class BoosterEquipedToggle : public Component {
 public:
  /// Set by the bag while it exists.
  static inline Static<Callback<Ref<BoosterEquipedToggle>>> OnSelectEquipSlot;

  Ref<ui::Toggle> toggle;
  Ref<ui::Image> snapTrans;  // the slot's icon

  bool IsOn() const { return toggle->IsOn(); }
  virtual void ChooseEquipSlot();

 protected:
  void OnEnable() override;
};

/// The third slot, which a rewarded video opens until the player next comes back from a level.
class BoosterAdsEquipedToggle : public BoosterEquipedToggle {
 public:
  Ref<Object> adGroup;       // the closed look: the video's button
  Ref<Object> boosterGroup;  // the open look: the slot itself

  void ChooseEquipSlot() override { BoosterEquipedToggle::ChooseEquipSlot(); }
  void ShowAds();

 private:
  void OnEnable() override;
  void Refresh(bool isTracked);

  bool isOpenSlot = false;
};

/// An icon that flies from a booster row to the chosen slot. The bag keeps a few, idle while inactive.
class BoosterDragging : public Component {
 public:
  static constexpr float kFlightSeconds = 0.4f;  // real time

  Ref<ui::Image> sprDragging;

  void SetUp(const engine::Sprite& sprite);
  void Active(AreaDialog& controller, BoosterDefine define);

 private:
  Tween flight;
};

}  // namespace game
