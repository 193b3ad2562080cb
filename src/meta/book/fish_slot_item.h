#pragma once

#include <string>
#include <vector>

#include "data/config/meta/fish_book_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

class FishEnhanceScroller;
class NotifyItem;

/// One page of the fish book in its grid: the fish in colour once it is discovered, grey and locked before, with a red
/// dot while its reward waits.
class FishSlotItem : public Component {
 public:
  Ref<ui::Image> fishImg, bgImg;
  Ref<Object> notifyObj, selectedObj, lockObj;
  Ref<NotifyItem> notify;
  Ref<ui::Button> btnSelect;
  Callback<Ref<FishSlotItem>, int> onSelected;
  Callback<Ref<FishSlotItem>> onHightlight;  // optional

  /// Hides the slot when there is no page.
  void SetUp(int dataIndex, const FishBookConfigData* page, const FishEnhanceScroller& scroller,
             Callback<Ref<FishSlotItem>, int> onSelect);
  void ShowSelect(bool isSelected);
  void UpdateNotify() const;

  int DataIndex() const { return dataIndex; }
  const FishBookConfigData* Data() const { return data; }
  const std::string& CurNameFish() const { return curNameFish; }

 private:
  const FishBookConfigData* data = nullptr;
  int dataIndex = -1;
  std::string curNameFish;
};

/// A row of the grid.
class FishSlotGroup : public Component {
 public:
  std::vector<Ref<FishSlotItem>> fishSlotItems;
};

}  // namespace game
