/*
 * Fills the achievements tab from the configuration and the save, and pays for the milestones
 * claimed on its cards. Enabling the tab sorts the achievements by progress and reloads the list,
 * which asks GetCellView for rows; each card then lays out its milestones against running totals.
 * A claim must pass the inventory before gold is added, and ends by setting up the same card
 * again. The cards are sorted when the tab is enabled, not after a claim.
 */
#include "meta/achievements/achievement_enhance_scroller.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"
#include "lobby/screen/lobby_view.h"
#include "lobby/topbar/topbar.h"
#include "meta/widgets/notify_item.h"

namespace game {
namespace {

int Progress(const std::string& nameFish) {
  int claimed = 0;
  bool isDirty = false;
  // The call also fills in the claimed count and the dirty flag; sorting needs neither.
  return UserSaveData::Ins()->inventory.ProgressFishAchivement(nameFish, claimed, isDirty);
}

}  // namespace

void AchivementFishItem::SetUp(const AchievementConfigData* config, AchievementEnhanceScroller& owner) {
  achievement = config;
  list = owner;
  // A null achievement marks a place in the row with nothing to show, so the card leaves before it
  // reads the configuration.
  if (!config) {
    GetObject().SetActive(false);
    return;
  }
  GetObject().SetActive(true);
  fishImg->SetSprite(config->fish->avatarSpr);
  nameFish = config->NameFish();
  nameAnalytics = config->fish->nameAnalytic;

  int claimed = 0;
  bool isDirty = false;
  const int progress = UserSaveData::Ins()->inventory.ProgressFishAchivement(nameFish, claimed, isDirty);
  eatenAmountTxt->SetText(std::to_string(progress));
  fishImg->GetObject().SetActive(progress > 0);
  lockObj->SetActive(progress <= 0);
  nameFishTxt->SetText(config->NameAchievement());

  int threshold = 0;
  // Scores are steps, not totals: milestones of 10, 20 and 30 get the thresholds 10, 30 and 60.
  // The loop ends with the shorter list, so a milestone without a row on the card is not drawn.
  for (std::size_t k = 0; k < config->milestones.size() && k < milestoneUI.size(); ++k) {
    const int before = threshold;
    threshold += config->milestones[k].score;
    SetUpMilestone(k, progress, claimed, before, threshold, config->milestones[k]);
  }
  notify->Active(isDirty);
}

void AchivementFishItem::SetUpMilestone(std::size_t row, int progress, int claimed, int thresholdBefore, int threshold,
                                        const AchievementConfigData::MilestoneData& milestone) {
  MileStoneUI& ui = milestoneUI[row];
  // A card is set up many times, after each successful claim among others. Without this, the old
  // handlers would stay on the button beside the new one.
  ui.claimMilestoneBtn->onClick.Clear();
  ui.claimMilestoneBtn->OnClick(this, [this, row] { ClaimMilestone(row); });
  ui.nameFish = nameFish;
  ui.nameAnalytics = nameAnalytics;
  ui.milestoneNumber = static_cast<int>(row) + 1;
  ui.scroller = list;
  ui.parent = this;

  ui.score = threshold;
  ui.reward = milestone.reward;
  ui.rewardTxt->SetText(std::to_string(ui.reward));
  ui.milestoneTxt->SetText(std::to_string(threshold));
  // Keeps the stored score above zero; the text set just before still shows 0.
  if (threshold == 0) ui.score = 1;

  // A milestone that asks for no fish of its own has no stretch to fill: its bar stays empty.
  const int stretch = ui.score - thresholdBefore;
  // For a step from 10 to 30, a count of 20 gives (20 - 10) / 20 = 0.5. The cast comes before the
  // division, which would otherwise drop the fraction.
  const float share =
      milestone.score > 0 && stretch > 0 ? static_cast<float>(progress - thresholdBefore) / stretch : 0.f;
  // The share is below 0 while an earlier milestone is still being filled, and above 1 once this
  // one is passed.
  ui.slider->SetValue(std::clamp(share, 0.f, 1.f), false);

  const bool isReached = milestone.score > 0 && progress >= ui.score;
  ui.badgeImg->SetColor(isReached ? ui.enableColor : ui.disableColor);
  ui.badgeImg->grey = !isReached;
  // Milestones are claimed in order: only the next one offers its button.
  ui.btnClaimObj->SetActive(isReached && claimed == ui.milestoneNumber - 1);
}

void AchivementFishItem::ClaimMilestone(std::size_t row) {
  MileStoneUI& ui = milestoneUI.at(row);
  UserSaveData& save = *UserSaveData::Ins();
  // The inventory decides whether the claim counts; if it refuses, no gold is paid and the card
  // stays as it is.
  if (!save.inventory.ClaimMilestone(ui.nameFish, ui.milestoneNumber)) return;

  // The starting point of the gold and the name of its source are shared state, so both are set
  // before the payment they belong to.
  Topbar::SetGoldAnimStartPosition(ui.claimMilestoneBtn->GetObject().Position2D());
  UserCurrency::From = "achievement";
  save.currency.AddCurrency(CurrencyDefine::GOLD, ui.reward, /*isRunAnim=*/true);

  ui.btnClaimObj->SetActive(false);
  ui.badgeImg->grey = false;
  if (list) list->UpdateNotify();
  if (!ui.nameAnalytics.empty()) {
    Database::Tracking(AnalyticsEventDefine::fishbook_achievement,
                       {fmt::format("{0} : {1}", ui.nameAnalytics, ui.milestoneNumber), AnalyticsValues::Player()});
  }
  // The next milestone, if it is reached, offers its claim now; and the card's dot follows.
  if (list) SetUp(achievement, *list);
}

void AchievementEnhanceScroller::OnEnable() {
  curIdxData = 0;
  scroller->SetSource(*this);
  data.clear();
  // These are pointers into the configuration, whose entries must stay in place while the tab uses
  // them.
  for (const AchievementConfigData& each : Database::achievementConfig()->data) data.push_back(&each);
  ListExt::SortDesc(data, [](const AchievementConfigData* each) { return Progress(each->NameFish()); });
  LoadData();
  UpdateNotify();
  // The callback is taken out before it runs, so enabling the tab again does not repeat it.
  std::exchange(onLoadDone, {})();
}

int AchievementEnhanceScroller::GetNumberOfCells() {
  const int count = static_cast<int>(data.size());
  // Rounds up, so that a last row that is only partly filled still counts: 5 cards at 2 to a row
  // give (5 + 1) / 2 = 3. The number per row must not be 0.
  return (count + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Object& AchievementEnhanceScroller::GetCellView(ui::RecyclingList& list, int row) {
  auto& group = list.TakeCell<AchivementFishGroup>(achivementItemSample);
  for (int column = 0; column < static_cast<int>(group.achivementFishItems.size()); ++column) {
    // With 5 cards at 2 to a row, row 2 covers the indices 4 and 5; 5 is past the end, so that
    // card is given null and hides. Cards beyond the row's set width hide too.
    const int index = row * numberOfCellsPerRow + column;
    const bool isShown = column < numberOfCellsPerRow && index < static_cast<int>(data.size());
    group.achivementFishItems[static_cast<std::size_t>(column)]->SetUp(
        isShown ? data[static_cast<std::size_t>(index)] : nullptr, *this);
  }
  return group.GetObject();
}

void AchievementEnhanceScroller::UpdateNotify() const {
  if (notifyItem) notifyItem->Active(UserSaveData::Ins()->inventory.AchievementsIsDirty());
  // The lobby may not be there, in which case only the tab's own dot is updated.
  if (const Ref<LobbyView> lobby = *LobbyView::Instance) lobby->UpdateNotify();
}

}  // namespace game
