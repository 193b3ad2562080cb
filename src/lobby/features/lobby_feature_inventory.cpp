/*
 * Leads the player through equipping a booster in four steps, gated by `stepStatus`: a step's
 * HandTutHandle marks it as performed, and Step2 to Step4 do nothing until the steps before them
 * are marked. ShowHandle comes first: it runs the pop-up, resets the controls and sees to the
 * booster's stock. Each step then moves the spotlight on and enables its control from the callback
 * of the closing hole. ValidateStep5 ends the tutorial from whichever step it is called in.
 */
#include "lobby/features/lobby_feature_inventory.h"

#include "data/remote/firebase_remote_handle.h"
#include "data/save/user_save_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "lobby/features/feature_marks.h"
#include "lobby/features/inverse_mask_anim.h"
#include "lobby/features/unlock_feature_tutorial.h"
#include "lobby/topbar/topbar.h"
#include "lobby/track.h"
#include "lobby/tutorials/inventory_dialog_tutorial.h"
#include "population/boosters/booster_define.h"

namespace game {
namespace {

bool IsForced() { return *FirebaseRemoteHandle::forceFeatureTutorial; }

/// The booster that the tutorial has the player equip.
constexpr BoosterDefine kTutorialBooster = BoosterDefine::Frenzy_Bonus;

/// Whether the booster's picture takes a tap: that of the control it belongs to.
void SetClickable(ui::Image& image, bool value) {
  // The button may sit on the picture itself or on any parent, so the search climbs and stops at
  // the nearest one; for a picture two levels below its button, the third object tried is
  // switched. If there is none, nothing changes.
  for (Ref<Object> each = image.GetObject(); each; each = each->Parent()) {
    if (const auto button = each->Get<ui::Button>()) return button->SetEnabled(value);
  }
}

}  // namespace

void LobbyFeatureInventory::ShowHandle(Callback<> onShowed) {
  unlockInventoryFeature->ShowOnce(UserSaveData::Ins()->showedNewInventory, inventoryFeature->GetObject(),
                                   std::move(onShowed));

  isClickStep4 = false;
  handTutInventoryBtnObj->SetActive(false);
  inventoryBtn->SetEnabled(true);
  handTutSlotItemEquipObj->SetActive(false);
  SetClickable(*slotItemEquipBtnObj, false);
  handTutChooseBoosterItemObj->SetActive(false);
  handTutCloseBtnObj->SetActive(false);
  closeBtn->SetEnabled(false);

  UserInventory& bag = UserSaveData::Ins()->inventory;
  bool isOpen = false;
  // AmountBooster also fills `isOpen`, which decides how an empty stock is handled: an amount of 0
  // adds 1 if the booster is open, and opens the booster if it is not. An amount of 2 leaves the
  // bag as it is.
  if (bag.AmountBooster(kTutorialBooster, isOpen) <= 0) {
    if (isOpen) {
      bag.AddBooster(kTutorialBooster, 1);
    } else {
      bag.OpenBooster(kTutorialBooster);
    }
  }

  inverseMask->SetActive(false);
  for (const auto& hole : {inverseMask1, inverseMask2, inverseMask3, inverseMask4}) hole->Deactive();
  // OnUpdate follows the point from here on, even before Step1 has started the hole.
  step = 1;
  if (IsForced()) TrackPlayer(AnalyticsEventDefine::tutorial_inventory);
}

void LobbyFeatureInventory::Hide() { unlockInventoryFeature->GetObject().SetActive(false); }

void LobbyFeatureInventory::ShowTutorialInventoryFeature() { Step1(); }

void LobbyFeatureInventory::CompleteUnlockInventoryFeature() {
  // When the panel can open, step 1 does not begin here and has to be started by a separate call.
  if (!SomethingNewDialog::CanOpen()) Step1();
}

void LobbyFeatureInventory::Step1() {
  step = 1;
  inventoryBtn->SetEnabled(false);
  const Vec2 point = inverseMask1Point->Position2D();
  // This form of Active is given no target, so the hole is put in place beforehand.
  inverseMask1->GetObject().SetPosition(point);
  handTutInventoryBtnObj->SetPosition(point);
  inverseMask->SetActive(true);
  inverseMask1->Active({this, [this] {
                          handTutInventoryBtnObj->SetActive(true);
                          inventoryBtn->SetEnabled(true);
                        }});
}

void LobbyFeatureInventory::OnUpdate() {
  // Only the first hole is followed; the later ones are placed once, when their step begins.
  if (step != 1) return;
  inverseMask1->GetObject().SetPosition(inverseMask1Point->Position2D());
  handTutInventoryBtnObj->SetPosition(inverseMask1Point->Position2D());
}

void LobbyFeatureInventory::Step1HandTutHandle() {
  handTutInventoryBtnObj->SetActive(false);
  inventoryBtn->SetEnabled(false);
  inventory->GetObject().SetActive(true);
  inventory->UIShow();
  // Step2 refuses to run until this mark is set.
  CompleteStep(1);
}

bool LobbyFeatureInventory::AvailableStep(int step) const {
  // Looks at the entries before `step`: for 3 these are indices 0 and 1, and one unperformed entry
  // is enough to refuse. For 1 the loop has no pass and the answer is true. The second bound stops
  // at the end of the list when `step` is too large.
  for (int i = 0; i < step - 1 && i < static_cast<int>(stepStatus.size()); ++i) {
    const StepStatus& entry = stepStatus[static_cast<std::size_t>(i)];
    if (entry.step < step && !entry.status) return false;
  }
  return true;
}

void LobbyFeatureInventory::CompleteStep(int number) {
  // Numbers start at 1 and indices at 0, so 4 marks entry 3, while 0 or 5 is ignored.
  if (number >= 1 && number <= static_cast<int>(stepStatus.size())) {
    stepStatus[static_cast<std::size_t>(number - 1)].CompleteStep();
  }
}

void LobbyFeatureInventory::Step2() {
  if (!AvailableStep(2)) return;
  if (!IsForced()) TrackPlayer(AnalyticsEventDefine::tutorial_inventory);
  step = 2;
  inverseMask->SetActive(true);
  inverseMask1->Deactive();
  // Disabled while the hole closes in, so that the slot cannot be picked before the hand points at
  // it.
  slotItemObj->SetEnabled(false);
  const Vec2 target = slotItemObj->GetObject().Position2D();
  handTutSlotItemEquipObj->SetPosition(target);
  inverseMask2->Active(target, {this, [this] {
                                  handTutSlotItemEquipObj->SetActive(true);
                                  slotItemObj->SetEnabled(true);
                                }});
}

void LobbyFeatureInventory::Step2HandTutHandle() { CompleteStep(2); }
void LobbyFeatureInventory::Step3HandTutHandle() { CompleteStep(3); }
void LobbyFeatureInventory::Step4HandTutHandle() { CompleteStep(4); }

void LobbyFeatureInventory::Step3() {
  if (!AvailableStep(3)) return;
  step = 3;
  inverseMask->SetActive(true);
  inverseMask2->Deactive();
  handTutSlotItemEquipObj->SetActive(false);
  SetClickable(*slotItemEquipBtnObj, false);
  equipObj->SetActive(false);
  const Vec2 target = slotItemEquipBtnObj->GetObject().Position2D();
  handTutChooseBoosterItemObj->SetPosition(target);
  inverseMask3->Active(target, {this, [this] {
                                  handTutChooseBoosterItemObj->SetActive(true);
                                  SetClickable(*slotItemEquipBtnObj, true);
                                  equipObj->SetActive(true);
                                }});
}

void LobbyFeatureInventory::Step4() {
  if (!AvailableStep(4)) return;
  step = 4;
  SetClickable(*slotItemEquipBtnObj, false);
  inverseMask->SetActive(true);
  inverseMask3->Deactive();
  handTutChooseBoosterItemObj->SetActive(false);
  const Vec2 target = closeBtn->GetObject().Position2D();
  handTutCloseBtnObj->SetPosition(target);
  inverseMask4->Active(target, {this, [this] {
                                  handTutCloseBtnObj->SetActive(true);
                                  closeBtn->SetEnabled(true);
                                }});
  // The exchange returns the old value, so only the first run of this step sends the event;
  // ShowHandle clears the flag for the next pass.
  if (!std::exchange(isClickStep4, true)) TrackPlayer(AnalyticsEventDefine::tutorial_inventory_equip);
}

void LobbyFeatureInventory::ValidateStep5() {
  CancelStep5();
  StartGameBtnHandle();
  Topbar::ShopButtonEnable(true);
}

void LobbyFeatureInventory::CancelStep5() {
  inverseMask->SetActive(false);
  inverseMask4->Deactive();
  handTutCloseBtnObj->SetActive(false);
  closeBtn->SetEnabled(false);
  for (const auto& button : {shopBtn, inventoryFeature, fishBookFeature, playBtn}) button->SetEnabled(true);
}

void LobbyFeatureInventory::StartGameBtnHandle() {
  FeatureMarks::Start(UserSaveData::Ins()->markCanShowTutIngame);
  FeatureMarks::Complete(FeatureMarks::Inventory());
  TrackPlayer(AnalyticsEventDefine::tutorial_inventory_complete);
}

}  // namespace game
