/*
 * Fills one slot of the grid from its page and the save, and passes a selection on to the
 * scroller, which shows the page in detail.
 */
#include "meta/book/fish_slot_item.h"

#include "data/save/user_save_data.h"
#include "meta/book/fish_enhance_scroller.h"
#include "meta/widgets/notify_item.h"

namespace game {

void FishSlotItem::SetUp(int index, const FishBookConfigData* page, const FishEnhanceScroller& scroller,
                         Callback<Ref<FishSlotItem>, int> onSelect) {
  // Leaves before anything is stored, so a hidden slot keeps its previous page and index.
  if (!page) {
    GetObject().SetActive(false);
    return;
  }
  GetObject().SetActive(true);
  data = page;
  dataIndex = index;
  curNameFish = page->NameFish();
  onSelected = std::move(onSelect);
  fishImg->SetSprite(page->fish->avatarSpr);
  bgImg->SetSprite(page->BG());
  notifyObj->SetActive(false);
  selectedObj->SetActive(index == scroller.curIdxData);

  const bool isDiscovered = UserSaveData::Ins()->inventory.IsOpenFishBook(curNameFish);
  fishImg->grey = bgImg->grey = !isDiscovered;
  lockObj->SetActive(!isDiscovered);
  UpdateNotify();
}

void FishSlotItem::ShowSelect(bool isSelected) {
  selectedObj->SetActive(isSelected);
  // Removing the mark stops here, so the scroller can clear an old slot without being called back.
  if (!isSelected) return;
  onSelected(this, dataIndex);
  onHightlight(this);
}

void FishSlotItem::UpdateNotify() const {
  bool isClaimed = false;
  // Reads the save afresh, so calling this after a claim puts the dot out.
  const bool isDiscovered = UserSaveData::Ins()->inventory.IsOpenFishBook(curNameFish, isClaimed);
  notify->Active(isDiscovered && !isClaimed);
}

}  // namespace game
