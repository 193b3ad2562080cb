/*
 * Fills the league screen from the saved standings and the configuration each time it shows.
 * UpdateUI sets what is still needed for the next tier, the player's place among all players, the
 * ladder of tiers and the list of rivals. It then starts a routine that scrolls to the player some
 * frames later. The standings are only read here, never changed.
 */
#include "meta/league/leaderboard_dialog.h"

#include "data/database.h"
#include "data/save/leaderboard_save_data.h"
#include "data/save/user_save_data.h"
#include "engine/core/enum_name.h"
#include "lobby/topbar/topbar.h"
#include "meta/league/leaderboard_scroller_controller.h"
#include "meta/league/leaderboard_scroller_item.h"
#include "meta/league/league_ui_data.h"

namespace game {

// Replaces the first "%d" only, and returns a text without one unchanged. Other percent signs stay
// as they are, since nothing is parsed as a format: "Top %d%" with 12 gives "Top 12%".
std::string FillPercentD(std::string text, int value) {
  if (const auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

void LeaderboardDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
  UpdateUI();
  const LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  Database::Tracking(AnalyticsEventDefine::league_open,
                     {AnalyticsValues::Player(), UserSaveData::Ins()->userInfo.starfishCollected,
                      engine::EnumName(league.userLeagueTier)});
}

void LeaderboardDialog::UpdateUI() {
  const LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  const LeaderboardConfig& config = *Database::leaderboardConfig();
  const LeagueTier tier = league.userLeagueTier;
  const int starfish = UserSaveData::Ins()->userInfo.starfishCollected;

  const LeagueConfigData* current = config.GetLeagueConfig(tier);
  // A tier without configuration counts as the top one, which also keeps the null entry from being
  // read below.
  const bool isTop = tier == kTopTier || !current;
  conditionGameObj->SetActive(!isTop);
  // With a maxScore of 500 and 420 starfish, the text says 80.
  if (!isTop) conditionText->SetText(FillPercentD(conditionLocalizeObj.Content(), current->maxScore - starfish));

  totalPlayerDisplayText->SetText(LeaderboardConfig::ConvertAbbreviatedFormat(config.GetTotalPlayerDisplay()));
  const int total = config.GetTotalPlayer();
  // Divided as doubles, then cut down to a whole percent: (200 + 55) of 1000 players is 25.5,
  // shown as 25. A total of zero gives 0 instead of a division by zero.
  const int top =
      total > 0 ? static_cast<int>(static_cast<double>(config.GetTotalPlayerToTier(tier) + league.userLeagueData.rank) /
                                   total * 100.0)
                : 0;
  topPercentText->SetText(FillPercentD(topPercentLocalizeObj.Content(), top));

  for (const Ref<UILeagueItem>& rung : leagueItems) {
    if (const LeagueConfigData* data = config.GetLeagueConfig(rung->tier)) rung->SetData(*data);
    if (rung->tier == tier) selectBar->SetAnchoredPosition(ui::RectOf(rung->GetObject()).AnchoredPosition());
  }
  MatchNameSizes(leagueItems);
  for (const Ref<UILeageWaveItem>& bar : leageWaveItems) {
    if (bar->tier <= tier) {
      bar->DoSlideAnim(0.f, 0.f);
    } else {
      // Put back to empty, so that a bar filled at an earlier showing does not stay full after the
      // player has dropped a tier.
      bar->slider->SetValue(bar->slider->MinValue());
    }
  }

  userLeagueInfo->SetUp(league.userLeagueData);
  leaderboardScrollerController->SetUp(league.leaderboardData);
  StartRoutine(ScrollToPlayer());
}

// The list is filled in the frame that starts this routine, so the jump waits two frames for its
// cells to be laid out. The layout groups are marked a frame after the jump, once the list has
// moved.
Routine LeaderboardDialog::ScrollToPlayer() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  leaderboardScrollerController->JumpToCellIndex(LeaderboardSaveData::Ins()->userLeagueData.rank);
  co_await EndOfFrame();
  for (const Ref<ui::RectTransform>& rect : layoutGroupRects) rect->MarkLayoutDirty();
}

void LeaderboardDialog::OnAnimHideFinish() { Topbar::BringToFront(*this); }

}  // namespace game
