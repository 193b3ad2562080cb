/*
 * Handles the choice of an equip slot, the extra slot that a rewarded video opens, and the icon's
 * flight into a slot. A slot that goes on tells the bag first, then announces the booster it holds
 * as a game event. The extra slot takes its look from a saved flag, which the reward sets before
 * the slot is redrawn. A flight asks the bag for the chosen slot twice: at the start for its
 * target, and at the landing for the slot that receives the booster.
 */
#include "meta/inventory/booster_equiped_toggle.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "level/game_event.h"
#include "meta/inventory/area_dialog.h"
#include "startup/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr char kPlacement[] = "booster_slot";
constexpr int kAdSlotNumber = 3;  // as analytics counts them

}  // namespace

// Starts with the slot off, in step with the bag, which forgets its chosen slot when it shows.
void BoosterEquipedToggle::OnEnable() { toggle->SetOn(false); }

void BoosterEquipedToggle::ChooseEquipSlot() {
  if (!toggle->IsOn()) return;
  (*OnSelectEquipSlot)(this);
  // A hidden picture means an empty slot: it has been chosen all the same, but there is no booster
  // to announce.
  if (!snapTrans->GetObject().IsActive()) return;
  for (const BoosterProductConfigData& product : Database::boosterProductConfig()->boosterConfig) {
    // The slot knows its booster only by picture, so the first product with the same sprite is
    // taken. Two products sharing a sprite could not be told apart here.
    if (engine::Sprite::Load(product.avatarSprite) != snapTrans->GetSprite()) continue;
    GameEvent::OnBoosterEquipedToggle(product.boostDefine);
    return;
  }
}

void BoosterAdsEquipedToggle::OnEnable() {
  BoosterEquipedToggle::OnEnable();
  Refresh(true);
}

void BoosterAdsEquipedToggle::Refresh(bool isTracked) {
  isOpenSlot = UserSaveData::Ins()->ads.isOpenBoosterBonus;
  adGroup->SetActive(!isOpenSlot);
  boosterGroup->SetActive(isOpenSlot);
  toggle->SetOn(false);
  // A closed slot cannot be chosen: only its video's button reacts.
  toggle->SetEnabled(isOpenSlot);
  // The prompt counts when a closed slot comes on show, so the redraw after a reward passes false.
  if (isOpenSlot || !isTracked) return;
  Database::Tracking(AnalyticsEventDefine::rw_extraslot_show, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, AnalyticsValues::Level()});
}

void BoosterAdsEquipedToggle::ShowAds() {
  Database::Tracking(AnalyticsEventDefine::rw_extraslot_click, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, AnalyticsValues::Level()});
  const bool isAsked = RequestRewardedVideo({this, [this] {
                                               UserSaveData::Ins()->ads.isOpenBoosterBonus = true;
                                               Refresh(false);
                                             }});
  if (isAsked) Database::Tracking(AnalyticsEventDefine::inventory_add_slot, {kAdSlotNumber, AnalyticsValues::Player()});
}

void BoosterDragging::SetUp(const engine::Sprite& sprite) {
  sprDragging->SetSprite(sprite);
  GetObject().SetActive(true);
}

void BoosterDragging::Active(AreaDialog& controller, BoosterDefine define) {
  const Ref<BoosterEquipedToggle> target = controller.CurSlotBooster();
  // Without a target the icon is switched off again, or GetDraggingItem would go on treating it as
  // taken.
  if (!target) return GetObject().SetActive(false);
  flight.Kill();
  // The dialog is held as a Ref and tested at the landing, since it may be gone by then.
  flight = Tween::Move(GetObject(), target->GetObject().Position2D(), kFlightSeconds)
               .RealTime()
               .OnComplete(this, [this, dialog = Ref<AreaDialog>(controller), define] {
                 // The slot chosen when the icon lands takes the booster; with none chosen, nothing is equipped.
                 const Ref<BoosterEquipedToggle> slot = dialog ? dialog->CurSlotBooster() : nullptr;
                 if (slot && slot->IsOn()) dialog->ShowItemSnap(*slot->snapTrans, define);
                 GetObject().SetActive(false);
               });
}

}  // namespace game
