/*
 * Shows the chosen page of the fish book and pays its discovery reward. ShowDetail keeps the
 * page's name, reward, slot and list, and ClaimReward works from these, so a page must be shown
 * before it can be claimed. The claim reads the page's state from the save again, then updates the
 * slot's dot and the tab's.
 */
#include "meta/book/detail_fish.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "lobby/topbar/topbar.h"
#include "meta/book/fish_enhance_scroller.h"
#include "meta/book/fish_slot_item.h"
#include "meta/widgets/ui_button_status.h"

namespace game {

void DetailFish::ShowDetail(const FishBookConfigData& page, FishScrollType /*type*/, FishEnhanceScroller& list,
                            Ref<FishSlotItem> slot) {
  scroller = list;
  item = slot;
  nameAnalytic = page.fish->nameAnalytic;
  curNameFish = page.NameFish();
  fishImg->SetSprite(page.fish->avatarSpr);
  bgImg->SetSprite(page.BG());
  nameFishTxt->SetText(page.NameDisplay());
  descriptionTxt->SetText(page.Description());
  behaviorTxt->SetText(page.Behavior());
  reward = page.FirstReward();
  rewardTxt->SetText(std::to_string(reward));

  bool isClaimed = false;
  const bool isDiscovered = UserSaveData::Ins()->inventory.IsOpenFishBook(curNameFish, isClaimed);
  fishImg->grey = bgImg->grey = !isDiscovered;
  claimBtn->SetSpriteEnable(isDiscovered && !isClaimed);
  claimBtn->SetButtonEnable(isDiscovered && !isClaimed);
  // An undiscovered page keeps its button in view but disabled; a claimed page has none.
  claimBtn->SetGameObjEnable(!isClaimed);
}

void DetailFish::ClaimReward() {
  UserSaveData& save = *UserSaveData::Ins();
  const UserInventory::FishBook* page = save.inventory.GetFishBook(curNameFish);
  // Undiscovered pages cannot be claimed either: the button does not react to them.
  if (!page || !page->isOpen || page->isClaimed) return;
  // Recorded before the gold is added; from then on the check above turns a repeated claim away.
  save.inventory.ClaimFishBook(curNameFish);

  if (claimBtn->btn) Topbar::SetGoldAnimStartPosition(claimBtn->btn->GetObject().Position2D());
  UserCurrency::From = "new_fish";
  save.currency.AddCurrency(CurrencyDefine::GOLD, reward, /*isRunAnim=*/true);

  // The grid may have refilled this slot with another page since it was chosen; then its dot is
  // left alone.
  if (item && item->CurNameFish() == curNameFish) item->UpdateNotify();
  if (scroller) scroller->UpdateNotify();
  claimBtn->SetButtonEnable(false);
  claimBtn->SetSpriteEnable(false);
  claimBtn->SetGameObjEnable(false);
  if (!nameAnalytic.empty()) {
    Database::Tracking(AnalyticsEventDefine::fishbook_claim, {nameAnalytic, AnalyticsValues::Player()});
  }
}

}  // namespace game
