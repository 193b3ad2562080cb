/*
 * Leads a lost level from its title to a revive or back to the lobby. Enabling fills the panel and
 * starts a delay, after which ShowOffer brings up the choices and the top bar. TryAgain then goes
 * by video or by gold; both ways hide the buttons in AcceptRevive and end in Revive, which hides
 * the view and resumes the level through the hub. Disabling restores the top bar and the object
 * lists for the next loss.
 */
#include "level_ui/panels/ui_reborn.h"

#include "data/database.h"
#include "engine/ui/canvas_group.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/view/dialog_manager.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level_ui/fill_number.h"
#include "level_ui/level_analytics.h"
#include "level_ui/panels/report_object.h"
#include "level_ui/ui_ingame.h"
#include "lobby/topbar/topbar.h"
#include "startup/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr float kTitleSeconds = 3.f;   // real time
constexpr float kSpendSeconds = 0.6f;  // real time, to see the gold go
constexpr char kPlacement[] = "revive";

/// Analytics reports the numbers.
enum class Payment { Video = 0, Gold = 1 };

void TrackRevive(Payment payment) {
  Database::Tracking(AnalyticsEventDefine::level_revive, {static_cast<int>(payment), LevelStanding()});
}

int Price() { return Database::globalConfig()->rebirthCost; }

bool CanAfford() { return UserSaveData::Ins()->currency.ValidateCurrency(CurrencyDefine::GOLD, Price()); }

void SetAllActive(const std::vector<Ref<Object>>& objects, bool isActive) {
  for (const auto& object : objects) object->SetActive(isActive);
}

}  // namespace

void UIReborn::OnEnable() {
  view->Show();
  // Counted on each enabling, so a level that is lost, revived and lost again adds two.
  ++UserSaveData::Ins()->ads.loseStreak;
  const int stage = uiIngame->GrowthStage();
  Database::Tracking(AnalyticsEventDefine::level_fail, {stage, LevelStanding()});

  SetAllActive(enableObjs, true);
  phase1Group->SetActive(stage == 0);
  phase2Group->SetActive(stage > 0);
  UpdateAchievement();
  ShowRows();
  ShowPrice();
  // The bar that the offer shows opens the shop, where the balance can change under it.
  GameEvent::OnUpdateCurrency->Add(this, [this](CurrencyDefine, bool, int, int) { ShowPrice(); });
  titleRebornGroup->SetActive(true);
  rebornGroup->SetActive(false);
  cdTxt->SetText(FillNumber(contentCd.Content(), timeWaitRebirth));
  // The handle is kept so that OnDisable can cancel the step.
  timeDelay1 = Tween::CallAfterReal(this, kTitleSeconds, &UIReborn::ShowOffer);
}

void UIReborn::OnLateUpdate() {
  // The gold counter that the offer shows is the top bar's, which the panel's fade does not reach.
  Topbar::SetAlpha(view->GetObject().Get<ui::CanvasGroup>()->Alpha());
}

void UIReborn::OnDisable() {
  // A panel closed during its title must not go on to ShowOffer, which would switch the top bar on
  // again.
  timeDelay1.Kill();
  GameEvent::OnUpdateCurrency->Remove(this);
  Topbar::SetEnable(false);
  // The bar is shared, so the alpha that OnLateUpdate copied from the fading panel has to go back
  // to full.
  Topbar::SetAlpha(1.f);
  SetUp();
}

void UIReborn::SetUp() {
  SetAllActive(enableObjs, true);
  SetAllActive(disableObjs, false);
}

void UIReborn::UpdateAchievement() { uiIngame->ReportAchievements(); }

// Gives each entry the row of its own index, with row 4 kept for the starfish: entries 0 to 3 use
// rows 0 to 3, and entry 4 goes to row 5. Fish beyond the last row are left out. An active
// starfish entry needs at least five rows in `reports`.
void UIReborn::ShowRows() {
  const auto show = [this](std::size_t row, const LevelReport::MenuReport& entry) {
    reports[row]->SetUp(entry);
    reports[row]->GetObject().SetActive(true);
  };
  // Rows are reused from one loss to the next, so all are hidden before the current entries are
  // shown.
  for (const auto& row : reports) row->GetObject().SetActive(false);

  const auto& entries = gameController->report.allFishMenu;
  const LevelReport::MenuReport* firstFish = nullptr;
  bool isAnyShown = false;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const LevelReport::MenuReport& entry = entries[k];
    if (!entry.isActive) continue;
    // The fish step over the starfish's row.
    const std::size_t row = k < kStarfishRow ? k : k + 1;
    if (ReportObject::IsStarfish(entry)) {
      show(kStarfishRow, entry);
    } else if (row < reports.size()) {
      // Noted before the test for zero, so that a fish of which none was eaten can still fill the
      // panel below.
      if (!firstFish && !entry.nameFish.empty()) firstFish = &entry;
      if (entry.count == 0) continue;
      show(row, entry);
      isAnyShown = true;
    }
  }
  // With no fish eaten, the first named one is shown with its count of 0. The starfish does not
  // set isAnyShown, so both can appear together.
  if (!isAnyShown && firstFish) show(0, *firstFish);
}

void UIReborn::ShowPrice() {
  rebirthCostTxt->SetText(std::to_string(Price()));
  rebirthCostTxt->SetColor(CanAfford() ? enableRebirthCostColor : disableRebirthCostColor);
}

void UIReborn::ShowOffer() {
  titleRebornGroup->SetActive(false);
  rebornGroup->SetActive(true);
  Topbar::SetEnable(true);
  Database::Tracking(AnalyticsEventDefine::rw_revive_show, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, AnalyticsValues::Level()});
  // A fish lost at stage 0 gets the offer without an interstitial.
  if (uiIngame->GrowthStage() > 0) ShowIntertitial();
}

void UIReborn::ShowIntertitial() {
  Log::Info("Interstitial at the revive offer");
  AdsHandler::Ins()->ShowInters(/*giveUpStatus=*/false, /*isCompleteLevel=*/false, {});
}

void UIReborn::TryAgain(bool isAds) { isAds ? ReviveForVideo() : ReviveForGold(); }

void UIReborn::ReviveForVideo() {
  Database::Tracking(AnalyticsEventDefine::rw_revive_click, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, AnalyticsValues::Level()});
  // One unlock serves three cases: the reward, the second callback given to the request, and a
  // request that is turned down at once.
  const Callback<> unlock{this, [this] { lockAllObj->SetActive(false); }};
  const Callback<> rewarded{this, [this, unlock] {
                              unlock();
                              AcceptRevive();
                              Revive();
                              TrackRevive(Payment::Video);
                            }};
  // The lock goes on before the request, so that an unlock called from within it is not undone.
  lockAllObj->SetActive(true);
  if (!RequestRewardedVideo(rewarded, unlock, AdsHandler::RewardAdsReason::Rebirth)) unlock();
}

void UIReborn::ReviveForGold() {
  // Too little gold ends the attempt here: nothing is spent or locked, and the dialog is given the
  // price.
  if (!CanAfford()) return OfferGold(Price());
  Topbar::SetSpendGoldStartPosition(btnRebirthObj->Position2D());
  UserCurrency::From = "revive";
  UserSaveData::Ins()->currency.AddCurrency(CurrencyDefine::GOLD, -Price(), /*isRunAnim=*/true);
  lockAllObj->SetActive(true);
  // Its shop would open over the fish coming back, and the level would go on behind it.
  Topbar::PutOutOfUse();
  AcceptRevive();
  // The gold is already taken, so the lock and the hidden buttons keep a second payment out while
  // this delay runs.
  Tween::CallAfterReal(this, kSpendSeconds, &UIReborn::Revive);
  TrackRevive(Payment::Gold);
}

void UIReborn::OfferGold(int price) {
  const Ref<View> offer = DialogManager::Ins()->Show(UIViewId::Dialogs::OfferGoldDialog, {price});
  // The balance may have changed by the time the dialog closes, so the price takes its colour
  // anew. The handler then clears itself and serves this one showing.
  offer->onHideAction = {this, [this, offer] {
                           ShowPrice();
                           offer->onHideAction = {};
                         }};
}

// Has to come before Revive, so that the growth stage is read and the flag is set before the hub
// resumes the level. At stage 0 the flag is set for gold as well as for a video.
void UIReborn::AcceptRevive() {
  SetAllActive(allBtn, false);
  if (uiIngame->GrowthStage() == 0) MainCharacter::reviveWithAdsLevel1 = true;
}

void UIReborn::Revive() {
  SoundController::Ins()->PlaySound(SoundDefine::sfxGet1Up);
  view->Hide();
  uiIngame->TryAgain();
  AdsHandler::Ins()->HideBanner(AdNetwork::Max);
}

void UIReborn::GiveUpBtnHandle() {
  // Locked first, so that neither a revive nor a second tap can start while the hub is leaving the
  // level.
  lockAllObj->SetActive(true);
  Topbar::SetEnable(false);
  uiIngame->BackLobby(/*giveUp=*/true);
  uiIngame->LevelEnd(/*isWin=*/false);
}

}  // namespace game
