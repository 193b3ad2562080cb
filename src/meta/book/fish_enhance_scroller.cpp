/*
 * Builds one grid of the fish book and keeps one of its pages chosen. Enabling it sorts the pages
 * and reloads the list, which asks GetCellView to fill rows of slots; the first page then goes to
 * the detail panel. A selected slot reports back through ShowSelect, which moves the choice. The
 * choice is held as an index as well as a slot, because rows are reused and a slot may come to
 * show another page.
 */
#include "meta/book/fish_enhance_scroller.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"
#include "lobby/screen/lobby_view.h"
#include "meta/book/detail_fish.h"
#include "meta/book/fish_slot_item.h"
#include "meta/widgets/notify_item.h"

namespace game {

void FishEnhanceScroller::OnEnable() {
  // Reset before loading, because the slots read this index while they are filled to decide which
  // one is marked.
  curIdxData = 0;
  scroller->SetSource(*this);
  LoadData();
  curFishSlot = GetFirstActiveSlot();
  if (!data.empty()) detail->ShowDetail(*data.front(), scrollType, *this, curFishSlot);
  UpdateNotify();
}

void FishEnhanceScroller::LoadData() {
  const FishBookConfig& book =
      scrollType == FishScrollType::Enemy ? Database::Ins()->enemyBook : Database::Ins()->creatureBook;
  data.clear();
  for (const FishBookConfigData& page : book.data) data.push_back(&page);
  // New pages first, then claimed ones, then those still closed.
  ListExt::SortAsc(data, [](const FishBookConfigData* page) {
    bool isClaimed = false;
    const bool isOpen = UserSaveData::Ins()->inventory.IsOpenFishBook(page->NameFish(), isClaimed);
    return isOpen ? (isClaimed ? 1 : 0) : 2;
  });
  // Emptied before the reload, since GetCellView collects the slots anew.
  builtSlots.clear();
  scroller->Reload();
  onLoadDone();
}

int FishEnhanceScroller::GetNumberOfCells() {
  const int count = static_cast<int>(data.size());
  // Rounds up: 11 pages at 5 to a row give (11 + 4) / 5 = 3 rows, the last with a single page.
  return (count + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Object& FishEnhanceScroller::GetCellView(ui::RecyclingList& list, int row) {
  auto& group = list.TakeCell<FishSlotGroup>(fishSlotItemSample);
  for (int column = 0; column < static_cast<int>(group.fishSlotItems.size()); ++column) {
    const Ref<FishSlotItem>& slot = group.fishSlotItems[static_cast<std::size_t>(column)];
    const int index = row * numberOfCellsPerRow + column;
    const bool isShown = column < numberOfCellsPerRow && index < static_cast<int>(data.size());
    slot->SetUp(index, isShown ? data[static_cast<std::size_t>(index)] : nullptr, *this,
                {this, &FishEnhanceScroller::ShowSelect});
    // A hidden slot still holds the index of its former page, so it must not be recorded.
    if (!isShown) continue;
    // The same slot comes through here again when its row is reused; it is listed once.
    if (std::ranges::find(builtSlots, slot) == builtSlots.end()) builtSlots.push_back(slot);
    // When the chosen page is built into another slot, the choice follows it there.
    if (index == curIdxData) curFishSlot = slot;
  }
  return group.GetObject();
}

void FishEnhanceScroller::ShowSelect(Ref<FishSlotItem> slot, int dataIndex) {
  if (slot == curFishSlot) return;
  // The mark is removed only if the old slot still shows the chosen page; a refilled slot has
  // already set its own mark. This has to come before the index changes.
  if (curFishSlot && curFishSlot->DataIndex() == curIdxData) curFishSlot->ShowSelect(false);
  curFishSlot = slot;
  curIdxData = dataIndex;
  // An index outside the current pages throws here instead of reading past the end.
  detail->ShowDetail(*data.at(static_cast<std::size_t>(dataIndex)), scrollType, *this, slot);
}

void FishEnhanceScroller::UpdateNotify() const {
  const UserInventory& inventory = UserSaveData::Ins()->inventory;
  if (notifyItem) {
    notifyItem->Active(scrollType == FishScrollType::Creature ? inventory.CreatureBookIsDirty()
                                                              : inventory.FishBookIsDirty());
  }
  if (const Ref<LobbyView> lobby = *LobbyView::Instance) lobby->UpdateNotify();
}

Ref<FishSlotItem> FishEnhanceScroller::GetFirstActiveSlot() const {
  for (const auto& slot : GetAllItem()) {
    // Looks for the index, not the first entry: the slots are listed in the order they were built,
    // which need not be the order of the pages.
    if (slot->DataIndex() == 0) return slot;
  }
  return nullptr;
}

std::vector<Ref<FishSlotItem>> FishEnhanceScroller::GetAllItem() const {
  std::vector<Ref<FishSlotItem>> slots;
  for (const auto& slot : builtSlots) {
    // Slots stay listed after their row is put away, so those that are gone or inactive are left
    // out.
    if (slot && slot->GetObject().IsActive()) slots.push_back(slot);
  }
  return slots;
}

}  // namespace game
