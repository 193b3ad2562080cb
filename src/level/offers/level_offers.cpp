/*
 * Decides which rewarded offer a level start earns and passes the player's answer on as a
 * HeadStart. The rules come from the remote ad settings and the streak from the save.
 * CheckLoseStreak answers through its callback, at once when no dialog opens and otherwise when
 * the dialog reports back. A separate delayed check, started and stopped by the caller, shows the
 * double experience icon during play.
 */
#include "level/offers/level_offers.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/view/dialog_manager.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level_ui/ui_ingame.h"
#include "meta/offers/level_start_offer.h"

namespace game {
namespace {

const RemoteAdConfig& AdRules() { return Database::Ins()->remoteAdConfig; }

int RunningLevel() {
  const auto level = GameController::Ins();
  return level ? level->gameLevel : UserSaveData::Ins()->curLevel;
}

}  // namespace

bool LevelOffers::OffersFoodSaver() const {
  const UserAds& ads = UserSaveData::Ins()->ads;
  const AdBestReplay& rule = AdRules().adBestReplay;
  // Needs some experience from the streak to give back, and stops once the streak has used up its
  // allowed number of offers.
  return ads.loseStreakBestExp > 0.f && rule.status && ads.loseStreak >= rule.loseStreak &&
         ads.loseStreakAdsCount < rule.maxAdDisplay;
}

bool LevelOffers::OffersDoubleExp() const {
  const UserAds& ads = UserSaveData::Ins()->ads;
  const AdDoubleExp& rule = AdRules().adDoubleExp;
  // Meant for a streak whose best attempt gained no stage, where there would be no levels to
  // restore.
  return rule.status && RunningLevel() >= rule.levelActive && ads.loseStreak >= rule.loseStreak &&
         ads.loseStreakBestLv == 0;
}

void LevelOffers::CheckLoseStreak(Ref<MainCharacter> fish, Callback<HeadStart> onDone) {
  using UIViewId::Dialogs;
  UserAds& ads = UserSaveData::Ins()->ads;
  // The food saver has priority: while it is due, double experience is not tried, even if the
  // dialog fails to open.
  if (OffersFoodSaver()) {
    ++ads.loseStreakAdsCount;
    Database::Tracking(AnalyticsEventDefine::rw_prompt, {"food_saver", UserSaveData::Ins()->curLevel});
    Database::Tracking(AnalyticsEventDefine::rw_foodsaver_show, AnalyticsValues::Player(RunningLevel()));
    if (const auto dialog = DialogManager::Ins()->Show(Dialogs::LoseStreakDialog).As<LoseStreakDialog>()) {
      // The callback is moved only once a dialog exists, so the fallback call at the end still has
      // it when opening fails.
      dialog->onAction = {
          this, [onDone = std::move(onDone)](bool isWatched) {
            const UserAds& streak = UserSaveData::Ins()->ads;
            onDone(isWatched ? HeadStart{streak.loseStreakBestLv, streak.loseStreakBestExp} : HeadStart{});
          }};
      return;
    }
  } else if (OffersDoubleExp()) {
    if (const auto dialog = DialogManager::Ins()->Show(Dialogs::AdsDoubleExpDialog).As<AdsDoubleExpDialog>()) {
      dialog->onAction = {this, [fish, onDone = std::move(onDone)](bool isWatched) {
                            // The answer may come much later, so the fish is checked again at that
                            // moment.
                            if (fish) fish->SetIsX2ExpAds(isWatched);
                            onDone(HeadStart{});
                          }};
      return;
    }
  }
  // No offer, or its dialog could not be opened.
  onDone(HeadStart{});
}

void LevelOffers::StartX2ExpCheck(Ref<MainCharacter> fish) {
  // A second start replaces the earlier delay, so two checks never run side by side.
  x2ExpCheck.Kill();
  const AdDoubleExp& rule = AdRules().adDoubleExp;
  if (!rule.status) return;
  x2ExpCheck = Tween::CallAfter(this, rule.minPlayTime, [this, fish] {
    // Judged when the delay ends, not when it starts: a fish that has grown or already has the
    // bonus by then gets no offer.
    if (!fish || fish->Stage() > 0 || fish->IsX2ExpAds() || !uiInGame) return;
    uiInGame->ActiveX2ExpIcon(true);
    Database::Tracking(AnalyticsEventDefine::rw_prompt, {"double_exp", UserSaveData::Ins()->curLevel});
    Database::Tracking(AnalyticsEventDefine::rw_doubleexp_show, AnalyticsValues::Player());
  });
}

void LevelOffers::StopX2ExpCheck() {
  // Hiding the icon alone would not be enough, since a delay still running could show it again.
  x2ExpCheck.Kill();
  if (uiInGame) uiInGame->ActiveX2ExpIcon(false);
}

}  // namespace game
