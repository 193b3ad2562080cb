/*
 * Fills one row of a league board from its data and animates its numbers. SetUp rewrites the view
 * for whatever row it is given; the rank and score counts then start from the number now in the
 * text, so they carry on from what the player sees.
 */
#include "meta/league/leaderboard_scroller_item.h"

#include <charconv>
#include <optional>

#include "data/database.h"
#include "lobby/widgets/animation_do_tween_manager.h"

namespace game {
namespace {

// The whole text must be a number: 12 is read as 12, while 12a or an empty text gives nothing, and
// the callers then skip the count.
std::optional<int> WholeNumber(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && last == end && !text.empty() ? std::optional(number) : std::nullopt;
}

Tween CountText(Owner owner, int from, int to, float time, std::function<void(int)> show) {
  return Tween::Value(owner, static_cast<float>(from), static_cast<float>(to), time,
                      [show = std::move(show)](float value) { show(static_cast<int>(std::lround(value))); })
      .Ease(Ease::Linear)
      .RealTime();
}

}  // namespace

void LeaderboardScrollerItem::SetUp(const LeaderboardAnimScrollerData& row) {
  data = row;
  const bool main = row.isMainUser;
  midPart->SetColor(main ? midPartMainUserColor : midPartOtherUserColor);
  headPart->SetColor(main ? headPartMainUserColor : headPartOtherUserColor);
  tailPart->SetColor(main ? tailPartMainUserColor : tailPartOtherUserColor);
  SetRankUI(row.rank);

  const UserProfileConfig& profile = *Database::userProfileConfig();
  const AvatarConfigData* avatar = profile.GetAvatarById(row.idAvatar);
  if (avatar) avatarContainer->SetSprite(avatar->avatar);
  const FrameConfigData* frame = profile.GetFrameById(row.idFrame);
  // An unknown frame id falls back to the default colour.
  border->SetColor(frame ? frame->color : Color());
  userNameTxt->SetText(row.userName);
  scoreTxt->SetText(fmt::format("{0}", row.score));
}

void LeaderboardScrollerItem::SetRankUI(int rank) {
  rankTxt->SetText(fmt::format("{0}", rank));
  if (rankGroup.empty()) return;
  // The index remembers the badge now lit, so only that one is turned off; it is -1 before the
  // first. With 3 badges, rank 2 lights index 1 and rank 9 the last, index 2.
  if (currentRankObjIndex >= 0 && currentRankObjIndex < std::ssize(rankGroup)) {
    rankGroup[currentRankObjIndex]->SetActive(false);
  }
  currentRankObjIndex = std::clamp(rank - 1, 0, static_cast<int>(rankGroup.size()) - 1);
  rankGroup[currentRankObjIndex]->SetActive(true);
}

void LeaderboardScrollerItem::RunDefeatedAnim(float delay) {
  // A row can be asked again before its delay is over; dropping the earlier call makes the
  // animation start once.
  defeatedDelay.Kill();
  defeatedDelay = Tween::CallAfterReal(this, delay, [this] {
    defeatedAnim->StopAnim();
    defeatedAnim->PlayAnim();
  });
}

Tween LeaderboardScrollerItem::RankAnimRun(int newRank, float time) {
  const std::optional<int> shown = WholeNumber(rankTxt->GetText());
  if (!shown) return {};
  // Counting through SetRankUI changes the badge along with the number.
  return CountText(this, *shown, newRank, time, [this](int rank) { SetRankUI(rank); });
}

Tween LeaderboardScrollerItem::ScoreAnimRun(int newScore, float time) {
  const std::optional<int> shown = WholeNumber(scoreTxt->GetText());
  if (!shown) return {};
  return CountText(this, *shown, newScore, time, [this](int score) { scoreTxt->SetText(std::to_string(score)); });
}

}  // namespace game
