/*
 * Merges the live starfish count into the saved league board and stages the player's climb on it.
 * On enabling, outside test mode, the player's row is replaced, the board sorted again and handed
 * to the scroller together with the row's old place. RunAnim later sends the clone to the saved
 * new rank, so it relies on that preparation. The end of the climb comes back through
 * OnRankUpDone, the first drag through OnBeginDrag.
 */
#include "meta/league/leaderboard_rank_up_controller.h"

#include <algorithm>
#include <string_view>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/core/enum_name.h"
#include "foundation/ext/list_ext.h"
#include "meta/league/leaderboard_scroller_controller.h"

namespace game {
namespace {

constexpr float kUnblockDelay = 0.1f;  // real time
constexpr int kPreviewRows = 200;
constexpr int kPreviewPlayerRank = 178;
constexpr int kPreviewPlayerScore = 1000;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr LeagueTier kTopTier = LeagueTier::Champion;

}  // namespace

void LeaderboardRankUpController::OnCreate() {
  OnRankUpDone.Add(this, &LeaderboardRankUpController::OnRunAnimDone);
  OnBeginDrag.Add(this, &LeaderboardRankUpController::OnUserBeginDrag);
  if (isTest) ShowPreview();
}

void LeaderboardRankUpController::OnEnable() {
  if (!isTest) PrepareBoard();
}

void LeaderboardRankUpController::PrepareBoard() {
  LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  UserSaveData& save = *UserSaveData::Ins();
  const int starfish = save.userInfo.starfishCollected;
  auto& rows = league.leaderboardData;

  // The player's row is the one so marked: a rank could name an opponent.
  const auto player = std::ranges::find_if(rows, &LeaderboardAnimScrollerData::isMainUser);
  if (player == rows.end()) return;
  oldUserData = *player;
  // Taken before the score is overwritten. With rank 40, score 90 and 120 starfish now, this copy
  // stays at 40 and 90, while oldUserData becomes 40 and 120.
  oldUserDataWithOldScore = oldUserData;
  oldUserData.score = starfish;  // the old place with the new score
  rows.erase(player);

  league.userLeagueData.score = starfish;
  copyUserData = league.userLeagueData;
  copyUserData.isMainUser = true;
  rows.push_back(copyUserData);
  league.SortLeaderboard();
  // Erasing, adding and sorting leave the earlier iterator useless, so the row is looked up again.
  const auto placed = std::ranges::find_if(rows, &LeaderboardAnimScrollerData::isMainUser);
  league.userLeagueData.rank = placed->rank;

  // The scroller takes the rows by value, so the saved board keeps its own; oldUserData tells the
  // scroller where to stand first.
  scroller->SetUp(rows, oldUserData, totalCellVisible);
  // First place opens a new league only below the top tier.
  if (league.userLeagueData.rank == 1 && league.userLeagueTier != kTopTier) save.isShowNewLeague = true;
  if (sendTrackingEvent && save.isShowLeague) {
    Database::Tracking(AnalyticsEventDefine::rank_increase,
                       {AnalyticsValues::Player(), starfish, engine::EnumName(league.userLeagueTier)});
  }
}

void LeaderboardRankUpController::ShowPreview() {
  std::vector<LeaderboardAnimScrollerData> rows;
  for (int i = 0; i < kPreviewRows; ++i) {
    const int round = i / static_cast<int>(kLetters.size());
    std::string name(1, kLetters[i % kLetters.size()]);
    // Letters repeat after 26 rows, with the round added: row 0 is A, row 26 is A1, row 199 is R7.
    if (round > 0) name += std::to_string(round);
    rows.push_back({.score = Random::Range(1, 1000), .userName = std::move(name)});
  }
  ListExt::SortDesc(rows, &LeaderboardAnimScrollerData::score);
  for (int i = 0; i < kPreviewRows; ++i) rows[i].rank = i + 1;
  const LeaderboardAnimScrollerData player{.score = kPreviewPlayerScore,
                                           .rank = kPreviewPlayerRank,
                                           .isMainUser = true,
                                           .userName = UserSaveData::Ins()->userInfo.userName};
  scroller->SetUp(std::move(rows), player, totalCellVisible);
}

void LeaderboardRankUpController::RunAnim() {
  maskBlockRaycast->SetActive(true);
  // The clone is shown and the real row hidden before the lift, so the player is not seen twice.
  scroller->ToggleCloneCell(true);
  scroller->WaitToBeginDrag(OnBeginDrag);
  RankUp(LeaderboardSaveData::Ins()->userLeagueData.rank);
}

void LeaderboardRankUpController::RankUp(int newRank) {
  scroller->StartAnim(newRank, {this, [this] { OnRankUpDone(); }});
}

void LeaderboardRankUpController::OnRunAnimDone() {
  // Touches stay blocked for a moment after the landing; the overtaken rows react only once the
  // mask is gone.
  Tween::CallAfterReal(this, kUnblockDelay, [this] {
    maskBlockRaycast->SetActive(false);
    scroller->PlayDefeatedAnim();
  });
}

void LeaderboardRankUpController::OnUserBeginDrag() { scroller->ToggleCloneCell(false); }

void LeaderboardRankUpController::SetCloneScrollItemTarget(Ref<Object> target) {
  scroller->SetCloneScrollItemTarget(target);
}

Ref<Object> LeaderboardRankUpController::GetCellTransform(int index) const { return scroller->GetCellTransform(index); }

void LeaderboardRankUpController::SetUp(std::vector<LeaderboardAnimScrollerData> rows,
                                        LeaderboardAnimScrollerData userRow, int visible) {
  scroller->SetUp(std::move(rows), std::move(userRow), visible);
}

}  // namespace game
