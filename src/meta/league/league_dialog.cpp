/*
 * Runs the dialog as a chain of phases: the starfish flight, a pause, then the rank-up or just the
 * continue button. Flags mark the start and end of both animations, and a phase that several
 * callers can reach checks its flag so that it begins once. Skipping moves on to a second row and
 * a second board, which UpdateUI has already filled with the final state. The rank-up controller
 * must have prepared its old rows before OnShow, since UpdateUI copies them.
 */
#include "meta/league/league_dialog.h"

#include "data/save/leaderboard_save_data.h"
#include "data/save/user_save_data.h"
#include "engine/ui/html_color.h"
#include "lobby/topbar/topbar.h"
#include "lobby/widgets/animation_do_tween_manager.h"
#include "meta/league/leaderboard_rank_up_controller.h"
#include "meta/league/leaderboard_scroller_controller.h"
#include "meta/league/leaderboard_scroller_item.h"

namespace game {
namespace {

constexpr float kStarfishTimeout = 5.f;  // real time: the fly may never report its end
constexpr float kBoardPause = 1.f;       // real time
constexpr std::string_view kNameTop = "FFF7B1";

}  // namespace

Color LeagueDialog::HexToColor(std::string_view hex) {
  return ui::ParseHtmlColor(fmt::format("#{}", hex)).value_or(Color());
}

void LeagueDialog::Show(const Ref<ui::CanvasGroup>& group, bool isShown) {
  // Only the group changes and the object is not deactivated, so a hidden board can still be
  // scrolled and asked for its cells.
  group->SetAlpha(isShown ? 1.f : 0.f);
  group->blocksTouches = isShown;
}

void LeagueDialog::OnShow() {
  View::OnShow();
  UserSaveData::Ins()->isShowAddStarfish = false;
  // Removed first, so that a second showing does not add the handler twice.
  Topbar::onAnimStarfishDone->Remove(this);
  Topbar::onAnimStarfishDone->Add(this, &LeagueDialog::ActiveLeaderboard);
  Topbar::BringToFront(*this);  // the starfish fly over the dialog
  isStartStarfishAnim = isDoneStarfishAnim = isStartLeaderboardAnim = isDoneLeaderboardAnim = false;
  UpdateUI();
}

void LeagueDialog::UpdateUI() {
  const LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  userLeagueCurrentInfo->SetUp(leaderboardUI->oldUserDataWithOldScore);
  // Where the count ends: the new score in the old place, from which the board climbs to the new rank.
  userLeagueCurrentInfo_Skip->SetUp(leaderboardUI->oldUserData);
  leaderboardUI_Skip->SetUp(league.leaderboardData);

  Show(userLeagueCurrentInfo_CanvasGroup, true);
  Show(userLeagueCurrentInfo_Skip_CanvasGroup, false);
  Show(leaderboardUI_CanvasGroup, false);
  Show(leaderboardUI_Skip_CanvasGroup, false);
  continueButtonObj->SetActive(false);

  const LeagueUIData& look = LeagueLook(leagueUIDatas, league.userLeagueTier);
  for (const Ref<ui::Image>& icon : leagueIcons) icon->SetSprite(look.iconSprite);
  const Color top = HexToColor(kNameTop);
  for (const Ref<ui::Text>& name : leagueNames) {
    name->SetText(look.text.Content());
    name->SetGradient(top, look.textColor);
  }
}

void LeagueDialog::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  StartStarfishAnim();
}

void LeagueDialog::StartStarfishAnim() {
  if (std::exchange(isStartStarfishAnim, true)) return;
  isDoneStarfishAnim = false;
  const int oldScore = leaderboardUI->oldUserDataWithOldScore.score;
  // The old score was kept when the board took the live count: 90 then and 120 now leave 30 to
  // fly.
  const int gained = UserSaveData::Ins()->userInfo.starfishCollected - oldScore;
  if (const Ref<Topbar> bar = Topbar::Ins()) {
    bar->SetStarfishTarget(starfishRect);
    bar->SetUpdateStarfishTxt(userLeagueCurrentInfo->scoreTxt);
    bar->PlayStarfishAnim(oldScore, gained);
  }
  fallback = Tween::CallAfterReal(this, kStarfishTimeout, &LeagueDialog::ActiveLeaderboard);
}

void LeagueDialog::ActiveLeaderboard() {
  // The flight's end, the time-out and SkipAnim all lead here; the first to come goes on and the
  // others return.
  if (std::exchange(isDoneStarfishAnim, true)) return;
  fallback.Kill();
  Topbar::SendBehind(*this);
  pause = Tween::CallAfterReal(this, kBoardPause, &LeagueDialog::StartLeaderboard);
}

void LeagueDialog::StartLeaderboard() {
  if (std::exchange(isStartLeaderboardAnim, true)) return;
  UserSaveData& save = *UserSaveData::Ins();
  // Without a rank-up to show, the dialog is finished after the count.
  if (!save.isShowLeague) {
    continueButtonObj->SetActive(true);
    return;
  }
  // Cleared as the rank-up starts, so that it plays once.
  save.isShowLeague = false;
  const int row = LeaderboardSaveData::Ins()->userLeagueData.rank - 1;
  // The final board stands where the animated one will stop, so that its row is where the clone lands.
  leaderboardUI_Skip->scroller->JumpTo(row);
  // The cell is fetched after the jump because it exists only while its row is in sight, and
  // handed over before the show animation, whose end starts the climb that uses it.
  leaderboardUI->SetCloneScrollItemTarget(leaderboardUI_Skip->GetCellTransform(row));
  leaderboardUIAnim->PlayAnim();
}

void LeagueDialog::DoneLeaderboardAnim() {
  // From here on SkipAnim has nothing left to do.
  isDoneLeaderboardAnim = true;
  continueButtonObj->SetActive(true);
}

void LeagueDialog::SkipAnim() {
  // One press ends the flight and a later one the board, so the flight is checked first.
  const bool isStarfishOver = isStartStarfishAnim && isDoneStarfishAnim;
  if (!isStarfishOver) {
    // If the skip comes while the dialog is still opening, this keeps OnAnimShowFinish from
    // starting the flight.
    isStartStarfishAnim = true;
    userLeagueCurrentInfoAnim->StopAnim();
    Show(userLeagueCurrentInfo_CanvasGroup, false);
    Show(userLeagueCurrentInfo_Skip_CanvasGroup, true);
    if (const Ref<Topbar> bar = Topbar::Ins()) bar->StopStarfishAnim();
    if (UserSaveData::Ins()->isShowLeague) {
      ActiveLeaderboard();
    } else {
      // The fly's end, or its time-out, still sends the top bar behind the dialog.
      continueButtonObj->SetActive(true);
    }
    return;
  }

  // The board has already finished, or no rank-up is due.
  if (isDoneLeaderboardAnim || (!isStartLeaderboardAnim && !UserSaveData::Ins()->isShowLeague)) return;
  pause.Kill();
  // With both flags set, neither StartLeaderboard nor another skip acts again.
  isStartLeaderboardAnim = isDoneLeaderboardAnim = true;
  UserSaveData::Ins()->isShowLeague = false;
  Topbar::SendBehind(*this);
  userLeagueCurrentInfoAnim->StopAnim();
  leaderboardUIAnim->StopAnim();
  Show(userLeagueCurrentInfo_CanvasGroup, false);
  Show(leaderboardUI_CanvasGroup, false);
  leaderboardUI->scroller->ToggleCloneCell(false);
  Show(userLeagueCurrentInfo_Skip_CanvasGroup, false);
  Show(leaderboardUI_Skip_CanvasGroup, true);
  leaderboardUI_Skip->scroller->JumpTo(LeaderboardSaveData::Ins()->userLeagueData.rank - 1);
  // The clone's landing would have started this on the animated board; after a skip the final
  // board plays it instead.
  leaderboardUI_Skip->PlayDefeatedAnim();
  continueButtonObj->SetActive(true);
}

void LeagueDialog::OnHide() {
  View::OnHide();
  // The handler and both timers would otherwise push the phases on in a hidden dialog.
  Topbar::onAnimStarfishDone->Remove(this);
  fallback.Kill();
  pause.Kill();
}

}  // namespace game
