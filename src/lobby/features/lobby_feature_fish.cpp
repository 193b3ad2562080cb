/*
 * Drives the fish-book tutorial as a small state machine around `step`: 1 points at the book's
 * button, 2 at a fish, 3 at the claim button, 4 at the close button, and 5 means it is over.
 * ShowHandle runs the pop-up and puts the controls in their starting state;
 * ShowTutorialFishFeature then begins step 1 or just frees the lobby buttons. Later steps are
 * entered by outside calls and by the fish's highlight event. OnUpdate reads `step` to keep the
 * current hole in place.
 */
#include "lobby/features/lobby_feature_fish.h"

#include "data/remote/firebase_remote_handle.h"
#include "data/save/user_save_data.h"
#include "engine/ui/button.h"
#include "lobby/features/feature_marks.h"
#include "lobby/features/inverse_mask_anim.h"
#include "lobby/features/unlock_feature_tutorial.h"
#include "lobby/topbar/topbar.h"
#include "lobby/track.h"
#include "lobby/tutorials/fish_store_dialog_tutorial.h"
#include "meta/book/fish_slot_item.h"

namespace game {
namespace {

constexpr int kFishTab = 0;

bool IsForced() { return *FirebaseRemoteHandle::forceFeatureTutorial; }

/// Once `hole` has closed in on `target`: the hand over it, while the hole still shows, and the control in use.
void CloseInOn(Component& owner, InverseMaskAnim& hole, Vec2 target, Ref<Object> hand, Ref<ui::Button> control) {
  hand->SetPosition(target);
  hole.Active(target, {owner, [hole = Ref(hole), hand, control] {
                         if (hole->GetObject().IsActive()) hand->SetActive(true);
                         control->SetEnabled(true);
                       }});
}

}  // namespace

void LobbyFeatureFish::ShowHandle(Callback<> onShowed) {
  // ShowOnce sets this saved flag through the reference, so the log line has to come before it to
  // report the earlier value.
  bool& showed = UserSaveData::Ins()->showedNewFishBook;
  Log::Info("show new fish book: {}", showed ? "True" : "False");
  unlockFishFeature->ShowOnce(showed, fishBookFeature->GetObject(), std::move(onShowed));

  handTutFishStoreBtnObj->SetActive(false);
  fishStoreBtn->SetEnabled(true);
  handTutFishItemObj->SetActive(false);
  detailFishBtn->SetEnabled(false);
  handTutCloseBtnObj->SetActive(false);
  closeBtn->SetEnabled(false);
  for (const auto& hole : {inverseMask1, inverseMask2, inverseMask3, inverseMask4}) hole->Deactive();
  // A forced tutorial is counted here; an unforced one is counted in Step2, once a fish has been
  // handed over.
  if (IsForced()) TrackPlayer(AnalyticsEventDefine::tutorial_fishbook);
}

void LobbyFeatureFish::Hide() { unlockFishFeature->GetObject().SetActive(false); }

void LobbyFeatureFish::ShowTutorialFishFeature() {
  if (IsForced()) return Step1();
  // Without force no step begins here and `step` stays as it was; the tutorial is picked up when
  // Step2 receives a fish.
  for (const auto& button : {fishStoreBtn, shopBtn, inventoryFeature, playBtn}) button->SetEnabled(true);
}

void LobbyFeatureFish::Step1() {
  step = 1;
  invertMask->SetActive(true);
  const Vec2 point = inverseMask1Point->Position2D();
  handTutFishStoreBtnObj->SetPosition(point);
  inverseMask1->Active(point, {this, [this] {
                                 // A hole that was put away in the meantime must not bring its
                                 // hand back; the button is enabled either way.
                                 if (inverseMask1->GetObject().IsActive()) handTutFishStoreBtnObj->SetActive(true);
                                 fishStoreBtn->SetEnabled(true);
                               }});
}

void LobbyFeatureFish::OnUpdate() {
  // The book pops open and lays out after a step has begun, so each hole keeps to its control.
  const auto follow = [](InverseMaskAnim& hole, Object& hand, const Object& target) {
    if (!hole.GetObject().IsActive()) return;
    hole.GetObject().SetPosition(target.Position2D());
    hand.SetPosition(target.Position2D());
  };
  switch (step) {
    case 1: return follow(*inverseMask1, *handTutFishStoreBtnObj, *inverseMask1Point);
    // Step 2 has a target only as long as the slot exists; without one, hole and hand stay where
    // they were.
    case 2: return fishSlot ? follow(*inverseMask2, *handTutFishItemObj, fishSlot->GetObject()) : void();
    case 3: return follow(*inverseMask3, *handTutClaimFishItemObj, *btnClaimObj);
    case 4: return follow(*inverseMask4, *handTutCloseBtnObj, closeBtn->GetObject());
    default: return;
  }
}

void LobbyFeatureFish::Step1HandTutHandle() {
  handTutFishStoreBtnObj->SetActive(false);
  fishStoreBtn->SetEnabled(false);
  fishStore->TabActive(kFishTab);
  fishStore->GetObject().SetActive(true);
  fishStore->UIShow();
}

void LobbyFeatureFish::Step2(Ref<FishSlotItem> fishItem) {
  if (!fishItem) return;
  if (!IsForced()) TrackPlayer(AnalyticsEventDefine::tutorial_fishbook);
  step = 2;
  invertMask->SetActive(true);
  inverseMask1->Deactive();
  // With the handler cleared, a highlight that comes before the hole has closed in cannot start
  // Step3; the callback below installs it then.
  fishItem->onHightlight = nullptr;
  fishSlot = fishItem;
  // The book and the overlay are both in the interface, so the slot's place needs no conversion.
  const Vec2 target = fishItem->GetObject().Position2D();
  handTutFishItemObj->SetPosition(target);
  inverseMask2->Active(target, {this, [this, fishItem] {
                                  if (inverseMask2->GetObject().IsActive()) handTutFishItemObj->SetActive(true);
                                  if (fishItem) fishItem->onHightlight = {this, &LobbyFeatureFish::Step3};
                                }});
}

void LobbyFeatureFish::Step3(Ref<FishSlotItem> slot) {
  step = 3;
  invertMask->SetActive(true);
  inverseMask2->Deactive();
  handTutFishItemObj->SetActive(false);
  // Cleared again so that highlighting the same fish once more does not restart step 3.
  if (slot) slot->onHightlight = nullptr;
  // Its reward was taken on an earlier visit that ended before the book was closed: there is nothing to claim.
  if (!detailFishBtn->GetObject().IsActive()) return Step4();
  CloseInOn(*this, *inverseMask3, btnClaimObj->Position2D(), handTutClaimFishItemObj, detailFishBtn);
}

void LobbyFeatureFish::Step4() {
  step = 4;
  invertMask->SetActive(true);
  inverseMask3->Deactive();
  handTutClaimFishItemObj->SetActive(false);
  CloseInOn(*this, *inverseMask4, closeBtn->GetObject().Position2D(), handTutCloseBtnObj, closeBtn);
}

void LobbyFeatureFish::ValidateStep5() {
  // Closing the book in step 2 or 3 ends here and leaves the feature incomplete. CancelStep5 moves
  // `step` to 5, so a repeated call also stops at this test and does not report the completion
  // twice.
  if (step != 4) return;
  CancelStep5();
  StartGameBtnHandle();
  Topbar::ShopButtonEnable(true);
  onTutorialComplete();
}

// Puts the overlay away and frees the play and book buttons without marking the feature complete,
// which is left to ValidateStep5.
void LobbyFeatureFish::CancelStep5() {
  step = 5;
  invertMask->SetActive(false);
  inverseMask4->Deactive();
  handTutCloseBtnObj->SetActive(false);
  closeBtn->SetEnabled(false);
  playBtn->SetEnabled(true);
  fishStoreBtn->SetEnabled(true);
}

void LobbyFeatureFish::StartGameBtnHandle() {
  FeatureMarks::Complete(FeatureMarks::FishBook());
  TrackPlayer(AnalyticsEventDefine::tutorial_fishbook_complete);
}

}  // namespace game
