#pragma once

#include <vector>

#include "data/config/meta/fish_book_config.h"
#include "engine/ui/recycling_list.h"
#include "foundation/prelude.h"

namespace game {

class DetailFish;
class FishSlotItem;
class NotifyItem;

enum class FishScrollType { Enemy, Creature };

/// One tab of the fish book: the pages of one book in a grid, new ones first, with the chosen page in the detail panel.
/// Each time the tab opens it is built again from the configuration and the save, and its first page is chosen.
class FishEnhanceScroller : public Component, public ui::ListSource {
 public:
  static constexpr float kRowHeight = 180.f;

  Ref<ui::RecyclingList> scroller;
  Template fishSlotItemSample;  // a row: builds a FishSlotGroup
  int numberOfCellsPerRow = 5;
  Ref<FishSlotItem> curFishSlot;
  Ref<DetailFish> detail;
  int curIdxData = 0;
  FishScrollType scrollType = FishScrollType::Enemy;
  Ref<NotifyItem> notifyItem;  // the tab's red dot, optional
  Callback<> onLoadDone;

  int GetNumberOfCells() override;
  float GetCellViewSize(int /*dataIndex*/) override { return kRowHeight; }
  Object& GetCellView(ui::RecyclingList& list, int dataIndex) override;

  void ShowSelect(Ref<FishSlotItem> slot, int dataIndex);
  void UpdateNotify() const;
  /// For the tutorial: the slot of the first page, and all slots of the rows in sight.
  Ref<FishSlotItem> GetFirstActiveSlot() const;
  std::vector<Ref<FishSlotItem>> GetAllItem() const;

  const std::vector<const FishBookConfigData*>& Data() const { return data; }

 private:
  void OnEnable() override;
  void LoadData();

  std::vector<const FishBookConfigData*> data;
  std::vector<Ref<FishSlotItem>> builtSlots;
};

}  // namespace game
