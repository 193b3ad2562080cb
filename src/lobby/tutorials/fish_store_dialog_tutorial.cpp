/*
 * Ties the fish book to the steps of the lobby's tutorial. Once the list has loaded, the first
 * active slot becomes the fish in focus, slots of other fish stop answering and step 2 starts.
 * Claiming the focused fish's reward leads to step 4 when the gold has landed, and the end of the
 * closing animation has the controller validate step 5.
 */
#include "lobby/tutorials/fish_store_dialog_tutorial.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "lobby/features/lobby_feature_fish.h"
#include "lobby/topbar/topbar.h"
#include "lobby/track.h"
#include "meta/book/fish_enhance_scroller.h"
#include "meta/book/fish_slot_item.h"
#include "meta/widgets/ui_button_status.h"

namespace game {

void FishDetailTutorial::ShowDetail(const FishBookConfigData& page, FishScrollType type, FishEnhanceScroller& list,
                                    Ref<FishSlotItem> slot) {
  if (page.NameFish() == nameFocus) DetailFish::ShowDetail(page, type, list, slot);
  // The tutorial's claim step lets it react.
  claim->SetEnabled(false);
}

void FishDetailTutorial::ClaimReward() {
  UserSaveData& save = *UserSaveData::Ins();
  const UserInventory::FishBook* entry = save.inventory.GetFishBook(CurNameFish());
  // With nothing to claim no coins will fly, so the step that otherwise waits for them is taken at
  // once.
  if (!entry || entry->isClaimed) {
    if (CurNameFish() == nameFocus) featureController->Step4();
    return;
  }
  save.inventory.ClaimFishBook(CurNameFish());
  // The listener and the start point are set before AddCurrency, which asks for the animation.
  // Removing first keeps a second claim from registering the listener twice.
  Topbar::onAnimGoldDone->Remove(this);
  Topbar::onAnimGoldDone->Add(this, &FishDetailTutorial::OnGoldAnimDone);
  Topbar::GoldAnimStartPosition(claim->GetObject().Position2D());
  UserCurrency::From = "new_fish";
  save.currency.AddCurrency(CurrencyDefine::GOLD, Reward(), /*isRunAnim=*/true);

  if (item) item->UpdateNotify();
  if (scroller) scroller->UpdateNotify();
  claimBtn->SetButtonEnable(false);
  claimBtn->SetSpriteEnable(false);
  claimBtn->SetGameObjEnable(false);
  TrackPlayer(AnalyticsEventDefine::tutorial_fishbook_claim);
}

void FishDetailTutorial::OnGoldAnimDone() {
  if (CurNameFish() == nameFocus) featureController->Step4();
  // Heard once: a later flight of gold must not take the step again.
  Topbar::onAnimGoldDone->Remove(this);
}

void FishStoreDialogTutorial::OnAwake() { fishBookScroller->onLoadDone = {this, &FishStoreDialogTutorial::LoadDone}; }

void FishStoreDialogTutorial::OnDestroy() {
  // The callback points at this dialog, so a scroller that outlives it must not keep it.
  if (fishBookScroller) fishBookScroller->onLoadDone = nullptr;
}

void FishStoreDialogTutorial::ShowHandle() { closeBtnHandle->SetEnabled(false); }

void FishStoreDialogTutorial::TabActive(int index) {
  // An index outside the list leaves no tab to choose.
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetInteractable(static_cast<int>(i) == index);
}

void FishStoreDialogTutorial::LoadDone() {
  const Ref<FishSlotItem> first = fishBookScroller->GetFirstActiveSlot();
  // Without an active slot there is no fish to focus on: step 2 does not start and no slot is
  // restricted.
  if (!first) return;
  detail->nameFocus = first->CurNameFish();
  featureController->Step2(first);
  for (const Ref<FishSlotItem>& slot : fishBookScroller->GetAllItem()) {
    slot->btnSelect->SetEnabled(slot->CurNameFish() == detail->nameFocus);
  }
}

void FishStoreDialogTutorial::OnAnimHideFinish() {
  // Validated before the base class finishes the hiding.
  featureController->ValidateStep5();
  FishStoreDialog::OnAnimHideFinish();
}

}  // namespace game
