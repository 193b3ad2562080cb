/*
 * Moves the player up one league as the dialog shows, then draws the ladder and animates the
 * climb. OnShow puts the new tier into the save data and requests the new board before UpdateUI
 * reads the player's rank. UpdateUI in turn records the bar and the rung that DoRankUpAnimation
 * heads for, so it has to run before that animation. The tweens of the climb are kept so that
 * SkipRankUpAnim can finish them early.
 */
#include "meta/league/new_league_dialog.h"

#include "data/database.h"
#include "data/save/leaderboard_save_data.h"
#include "data/save/user_save_data.h"
#include "engine/core/enum_name.h"
#include "lobby/topbar/topbar.h"
#include "lobby/widgets/animation_do_tween_manager.h"
#include "meta/league/leaderboard_dialog.h"
#include "meta/league/league_ui_data.h"

namespace game {
namespace {

constexpr float kClimbSeconds = 0.5f;
constexpr float kClimbDelay = 1.f;
constexpr float kSkipSwitchOff = 0.02f;  // real time

}  // namespace

void NewLeagueDialog::OnShow() {
  View::OnShow();
  UserSaveData& save = *UserSaveData::Ins();
  save.isShowNewLeague = false;
  Topbar::SendBehind(*this);

  LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  // The old tier is taken before the save data is overwritten, because the ladder is drawn from
  // the difference between the two. At the top tier both end up equal.
  oldUserTier = league.userLeagueTier;
  newUserTier = NextTier(oldUserTier);
  league.userLeagueTier = newUserTier;
  league.leaderboardData.clear();
  league.GetNewLeaderboardData();  // saves
  save.ForceSave();                // the cleared flag goes with the new board
  UpdateUI();

  // Going off and on gives a fresh activation even if the node was still active from an earlier
  // showing. It comes after UpdateUI because the show starts DoRankUpAnimation, which needs the
  // targets recorded there.
  startAnimNode->SetActive(false);
  startAnimNode->SetActive(true);
  (*OnGetNewTier)();
  Database::Tracking(AnalyticsEventDefine::league_increase,
                     {AnalyticsValues::Player(), save.userInfo.starfishCollected, engine::EnumName(newUserTier)});
}

void NewLeagueDialog::UpdateUI() {
  const LeagueUIData& look = LeagueLook(leagueUIDatas, newUserTier);
  iconFade->SetSprite(look.iconSprite);
  iconShadow->SetSprite(look.iconSprite);
  for (const Ref<ui::Image>& icon : iconOverlays) icon->SetSprite(look.iconSprite);
  const LeaderboardConfig& config = *Database::leaderboardConfig();
  const LeagueConfigData* tier = config.GetLeagueConfig(newUserTier);
  for (const Ref<ui::Text>& name : leagueNames) {
    name->SetColor(look.textColor);
    name->SetText(tier ? tier->tierDisplayName.Content() : look.text.Content());
  }

  const int total = config.GetTotalPlayer();
  const int rank = LeaderboardSaveData::Ins()->userLeagueData.rank;
  // The share of all players that are ranked below this one, with the fraction cut off. With a
  // total of 1000, 200 from GetTotalPlayerToTier and rank 50, it is (1 - 250 / 1000) * 100 = 75. A
  // total of zero gives 0 and avoids the division.
  const int defeated =
      total > 0 ? static_cast<int>(
                      (1.0 - static_cast<double>(config.GetTotalPlayerToTier(newUserTier) + rank) / total) * 100.0)
                : 0;
  defeatedPercentText->SetText(FillPercentD(defeatedPercentLocalizeObj.Content(), defeated));

  for (const Ref<UILeagueItem>& rung : leagueItems) {
    if (const LeagueConfigData* data = config.GetLeagueConfig(rung->tier)) rung->SetData(*data);
    // The marker starts on the old rung, from where the climb moves it to newTierTransform.
    if (rung->tier == oldUserTier) selectBar->SetAnchoredPosition(ui::RectOf(rung->GetObject()).AnchoredPosition());
    if (rung->tier == newUserTier) newTierTransform = ui::RectOf(rung->GetObject());
  }
  // Has to follow the loop, since SetData changes the texts whose fitted sizes are compared.
  MatchNameSizes(leagueItems);
  for (const Ref<UILeageWaveItem>& bar : leageWaveItems) {
    // Going from Silver to Gold, the Bronze and Silver bars are full at once, while the Gold bar
    // starts empty and is filled by the climb.
    if (bar->tier <= oldUserTier) {
      bar->DoSlideAnim(0.f, 0.f);
    } else {
      bar->slider->SetValue(bar->slider->MinValue());
    }
    if (bar->tier == newUserTier) newLeagueWaveItem = bar;
  }
}

void NewLeagueDialog::DoNewLeagueUIAnimation() {
  for (const Ref<AnimationDOTweenManager>& anim : skipNewLeagueAnimation) anim->PlayAnim();
}

void NewLeagueDialog::DoRankUpAnimation() {
  rankUpAnimations.clear();
  // With equal tiers UpdateUI has already filled this bar, and animating it would empty it first.
  if (newLeagueWaveItem && newUserTier != oldUserTier) {
    rankUpAnimations.push_back(newLeagueWaveItem->DoSlideAnim(kClimbSeconds, kClimbDelay));
  }
  if (newTierTransform) {
    // Uses the same delay and duration as the bar, so both start after 1 second and arrive
    // together at 1.5 seconds.
    rankUpAnimations.push_back(Tween::AnchoredMove(selectBar, newTierTransform->AnchoredPosition(), kClimbSeconds)
                                   .Ease(Ease::Linear)
                                   .Delay(kClimbDelay)
                                   .RealTime());
  }
}

void NewLeagueDialog::SkipNewLeagueAnim() {
  // Every tween jumps to its end at once, but the objects stay active for another kSkipSwitchOff
  // seconds before they are switched off.
  for (const Ref<AnimationDOTweenManager>& anim : skipNewLeagueAnimation) {
    for (auto& each : anim->anims) each.tween.Complete();
  }
  Tween::CallAfterReal(this, kSkipSwitchOff, [this] {
    for (const Ref<AnimationDOTweenManager>& anim : skipNewLeagueAnimation) anim->GetObject().SetActive(false);
  });
}

void NewLeagueDialog::SkipRankUpAnim() {
  for (const Tween& tween : rankUpAnimations) tween.Complete();
}

void NewLeagueDialog::OnAnimHideFinish() { Topbar::BringToFront(*this); }

}  // namespace game
