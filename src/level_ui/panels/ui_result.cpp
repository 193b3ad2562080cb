/*
 * Leads a won level from its title to the lobby. Enabling resets the panel, fills in the report,
 * notes the gold in levelGold and books it. ContinueReportBtnHandle sends off the coins, and the
 * first to land starts the count. X2GoldBtnHandle stops the pointer that PlayDollyCart set
 * swinging and turns its position into a multiplier; a rewarded video then books the extra gold.
 * ContinueWithWinResult hands over to the hub from the interstitial's callback.
 */
#include "level_ui/panels/ui_result.h"

#include <algorithm>

#include "data/database.h"
#include "data/remote/firebase_remote_handle.h"
#include "foundation/ext/string_ext.h"
#include "level/game_controller.h"
#include "level_ui/level_analytics.h"
#include "level_ui/panels/report_object.h"
#include "level_ui/ui_ingame.h"
#include "population/map/map_in_game_config.h"
#include "startup/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr float kTitleSeconds = 2.f;  // real time
constexpr float kVideoDelay = 1.f;    // real time, to see where the pointer stopped
constexpr float kCountSeconds = 1.f;
constexpr float kCartSweepSeconds = 0.9f;
constexpr float kFallbackMultiplier = 1.5f;
constexpr char kPlacement[] = "multiplier_rw";

/// The save has moved on to the next level; gold that `book` pays is reported for the one just played.
void ForPlayedLevel(auto book) {
  // The flag lives in the shared save and is cleared as soon as `book` returns, so `book` must do
  // its booking before returning, not in a later callback.
  UserSaveData::Ins()->isGetGameLevel = true;
  book();
  UserSaveData::Ins()->isGetGameLevel = false;
}

}  // namespace

void UIResult::OnEnable() {
  isClickX2 = false;
  isGoldDone = false;
  gameController->mapConfig->DeactiveLight();
  view->Show();
  titleResultGroup->SetActive(true);
  resultGroup->SetActive(false);
  tapToContinueObj->SetActive(false);
  Tween::CallAfterReal(this, kTitleSeconds, [this] {
    titleResultGroup->SetActive(false);
    resultGroup->SetActive(true);
  });

  uiIngame->ReportAchievements();
  ShowReport();
  // The hook follows ShowReport, so that an override can adjust or hide rows that are already set
  // up.
  Enable();

  const LevelReport& report = gameController->report;
  levelGold = report.totalGold;
  ForPlayedLevel([this] { uiIngame->BookLevelGold("level_win"); });
  Database::Tracking(AnalyticsEventDefine::level_complete,
                     {report.TotalScore(), report.GetAnalyticReport(), LevelStanding(gameController->gameLevel)});
}

void UIResult::ShowReport() {
  LevelReport& report = gameController->report;
  goldCollectTxt->SetText("0");
  scoreTxt->SetText(StringExt::ToStringEnUs(report.TotalScore()));

  for (const auto& part : funfactGroupObjs) part->SetActive(!report.tipWin.empty());
  if (tipTxt) tipTxt->SetText(report.tipWin);

  const auto badge = report.GetBadge();
  // Without a badge, all the tier objects are hidden.
  for (const auto& [tier, badgeObj] : badgeUI) badgeObj->SetActive(badge && badge->data.tierMedal == tier);

  for (std::size_t k = 0; k < reports.size(); ++k) {
    // The size is tested first, so a row with no entry is hidden and nothing is read past the end.
    const bool isShown = k < report.menuReports.size() && report.menuReports[k].isActive;
    if (isShown) reports[k]->SetUp(report.menuReports[k]);
    reports[k]->GetObject().SetActive(isShown);
  }
}

void UIResult::ContinueReportBtnHandle() {
  for (const auto& row : reports) {
    // Every visible row reports its coins to the same handler, which lets only the first one
    // through.
    if (row->GetObject().IsActive()) row->PlayAnim({this, &UIResult::On1GoldDone});
  }
  const float delay = *FirebaseRemoteHandle::timeShowTapToContinue;
  // A delay of zero or less shows the prompt at once and starts no timer.
  tapToContinueObj->SetActive(delay <= 0.f);
  if (delay > 0.f) continueDelay = Tween::CallAfterReal(this, delay, [this] { tapToContinueObj->SetActive(true); });

  const int level = gameController->gameLevel;
  Database::Tracking(AnalyticsEventDefine::rw_doublerw_show, AnalyticsValues::Player(level));
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, level});
}

void UIResult::On1GoldDone() {
  if (std::exchange(isGoldDone, true)) return;
  iconReward->SetFillAmount(0.f);
  Tween::Fill(iconReward, 1.f, kCountSeconds);
  // If the multiplier is already granted, its own count is under way, and one from 0 would replace
  // it.
  if (!isClickX2) CountGold(0.f, static_cast<float>(levelGold));
}

void UIResult::CountGold(float from, float to) {
  // Two counts running together would overwrite each other's text.
  tweenGold.Kill();
  tweenGold = Tween::Value(this, from, to, kCountSeconds,
                           [this](float gold) { goldCollectTxt->SetText(std::to_string(static_cast<int>(gold))); });
}

void UIResult::PlayDollyCart() {
  cartTween.Kill();
  const float y = dollyCart->AnchoredPosition().y;
  // Each run starts at the left border, and the yoyo loop then swings to the last border and back.
  dollyCart->SetAnchoredPosition({dollyCartPosition.front(), y});
  cartTween = Tween::AnchoredMove(dollyCart, {dollyCartPosition.back(), y}, kCartSweepSeconds)
                  .Ease(Ease::InOutSine)
                  .Loops(Tween::kForever, LoopType::Yoyo);
}

void UIResult::X2GoldBtnHandle() {
  ShowChoices(false);
  cartTween.Kill();
  dollyCartAnim();

  // Read only after the sweep is killed, and fixed here, so the delay and the video cannot change
  // what was won.
  const float multiplier = MultiplierAt(dollyCart->AnchoredPosition().x);
  const int level = gameController->gameLevel;
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, level});
  Database::Tracking(AnalyticsEventDefine::rw_doublerw_click, {AnalyticsValues::Player(level), multiplier});
  Log::Info("Multiplier: {}", multiplier);
  Tween::CallAfterReal(this, kVideoDelay, [this, multiplier] { RequestMultiplier(multiplier); });
}

// A pointer that stands on a border belongs to the section nearer the middle.
float UIResult::MultiplierAt(float x) const {
  const auto sections = std::ssize(dollyCartValue);
  // There is one border more than sections. With borders -300, -100, 100 and 300, x = 150 has
  // three borders to its left, so section 2; x = -150 has three to its right, so 3 - 3 = 0. On the
  // border itself, x = 100 gives 1.
  const auto section = x >= 0.f ? std::ranges::count_if(dollyCartPosition, [x](float b) { return x > b; }) - 1
                                : sections - std::ranges::count_if(dollyCartPosition, [x](float b) { return x < b; });
  Log::Info("Multiplier section: {}", section);
  // A pointer beyond the outer borders yields -1 or the number of sections, and gets the fallback
  // of 1.5 instead of an index outside the list.
  return section >= 0 && section < sections ? dollyCartValue[static_cast<std::size_t>(section)] : kFallbackMultiplier;
}

void UIResult::RequestMultiplier(float multiplier) {
  // Brings back the buttons and the moving pointer, both when the request calls it and when the
  // request is turned down at once.
  const Callback<> offerAgain{this, [this] {
                                ShowChoices(true);
                                PlayDollyCart();
                              }};
  if (!RequestRewardedVideo({this, [this, multiplier] { GrantMultiplier(multiplier); }}, offerAgain)) offerAgain();
}

void UIResult::GrantMultiplier(float multiplier) {
  isClickX2 = true;
  const auto gold = static_cast<float>(levelGold);
  // The level's gold was booked on enabling, so only the difference is added: 100 gold at 1.5
  // books 50 and counts from 100 to 150. Fractions are dropped: 25 gold books 12 and ends at 37.
  ForPlayedLevel([&] { UIIngame::BookGold(static_cast<int>((multiplier - 1.f) * gold), "rw_double"); });
  CountGold(gold, multiplier * gold);
  tapToContinueObj->SetActive(true);
  onMultiplied();
}

void UIResult::ShowChoices(bool isShown) {
  // A timer still pending from ContinueReportBtnHandle would bring the prompt back after the
  // choices were hidden.
  continueDelay.Kill();
  x2BtnObj->SetActive(isShown);
  tapToContinueObj->SetActive(isShown);
}

void UIResult::ContinueWithWinResult() {
  ShowChoices(false);
  // The callback is bound to the hub and captures it by value, so it does not rely on this panel
  // when the interstitial is over.
  AdsHandler::Ins()->ShowInters(/*giveUpStatus=*/false, /*isCompleteLevel=*/true, {uiIngame, [hub = uiIngame] {
                                                                                     hub->BackLobby(/*giveUp=*/false);
                                                                                     hub->LevelEnd(/*isWin=*/true);
                                                                                   }});
}

}  // namespace game
