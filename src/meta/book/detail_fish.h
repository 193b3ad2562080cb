#pragma once

#include <string>

#include "data/config/meta/fish_book_config.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

class FishEnhanceScroller;
class FishSlotItem;
class UIButtonStatus;
enum class FishScrollType;

/// The chosen page of the fish book, with the button that pays its first-discovery gold once.
class DetailFish : public Component {
 public:
  Ref<ui::Image> fishImg, bgImg;
  Ref<ui::Text> nameFishTxt, descriptionTxt, behaviorTxt, rewardTxt;
  Ref<UIButtonStatus> claimBtn;

  virtual void ShowDetail(const FishBookConfigData& page, FishScrollType type, FishEnhanceScroller& list,
                          Ref<FishSlotItem> slot);
  virtual void ClaimReward();

  int Reward() const { return reward; }
  const std::string& CurNameFish() const { return curNameFish; }

 protected:
  std::string curNameFish, nameAnalytic;
  Ref<FishEnhanceScroller> scroller;
  Ref<FishSlotItem> item;
  int reward = 0;
};

}  // namespace game
