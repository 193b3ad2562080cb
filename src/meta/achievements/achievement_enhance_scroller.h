#pragma once

#include <string>
#include <vector>

#include "data/config/meta/achievement_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

class AchievementEnhanceScroller;
class NotifyItem;

/// A fish's card in the achievements tab: how many were eaten, and a bar, badge and claim button for each milestone.
class AchivementFishItem : public Component {
 public:
  /// One milestone of the card.
  struct MileStoneUI {
    Ref<ui::Image> badgeImg;
    Ref<Object> btnClaimObj;
    Ref<ui::Text> rewardTxt, milestoneTxt;
    Color enableColor, disableColor;
    Ref<ui::Slider> slider;
    Ref<ui::Button> claimMilestoneBtn;

    int score = 0;  // the count to reach: this milestone's and those before it
    int reward = 0;
    std::string nameFish, nameAnalytics;
    int milestoneNumber = 0;  // from 1
    Ref<AchievementEnhanceScroller> scroller;
    Ref<AchivementFishItem> parent;
  };

  Ref<ui::Image> fishImg;
  Ref<ui::Text> nameFishTxt, eatenAmountTxt;
  std::vector<MileStoneUI> milestoneUI;
  Ref<NotifyItem> notify;
  Ref<Object> lockObj;

  /// Hides the card when there is no achievement.
  void SetUp(const AchievementConfigData* achievement, AchievementEnhanceScroller& list);
  const std::string& NameFish() const { return nameFish; }

 private:
  void SetUpMilestone(std::size_t row, int progress, int claimed, int thresholdBefore, int threshold,
                      const AchievementConfigData::MilestoneData& milestone);
  void ClaimMilestone(std::size_t row);

  const AchievementConfigData* achievement = nullptr;
  Ref<AchievementEnhanceScroller> list;
  std::string nameFish, nameAnalytics;
};

/// A row of cards.
class AchivementFishGroup : public Component {
 public:
  std::vector<Ref<AchivementFishItem>> achivementFishItems;
};

/// The achievements tab of the fish book: the fish that were eaten most come first.
class AchievementEnhanceScroller : public Component, public ui::ListSource {
 public:
  static constexpr float kRowHeight = 183.f;

  Ref<ui::RecyclingList> scroller;
  Template achivementItemSample;  // a row: builds an AchivementFishGroup
  int numberOfCellsPerRow = 2;
  int curIdxData = 0;
  Ref<NotifyItem> notifyItem;  // the tab's red dot, optional
  Callback<> onLoadDone;       // called once

  int GetNumberOfCells() override;
  float GetCellViewSize(int /*dataIndex*/) override { return kRowHeight; }
  Object& GetCellView(ui::RecyclingList& list, int dataIndex) override;

  void LoadData() { scroller->Reload(); }
  void ActiveNotity(const std::string& /*nameFish*/) {}
  void UpdateNotify() const;

  const std::vector<const AchievementConfigData*>& Data() const { return data; }

 private:
  void OnEnable() override;

  std::vector<const AchievementConfigData*> data;
};

}  // namespace game
