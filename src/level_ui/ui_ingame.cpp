// The hub before and during play. The ways out of a level are in ui_ingame_exits.cpp.

#include "level_ui/ui_ingame.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/view_container.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level/score/frenzy_text_controller.h"
#include "level_ui/boosters/tutorial_booster_ingame.h"
#include "level_ui/boosters/ui_in_game_booster.h"
#include "level_ui/controls/ui_game_control.h"
#include "level_ui/followers/target_indicator.h"
#include "level_ui/followers/ui_counter_follow.h"
#include "level_ui/followers/ui_yummy_follow.h"
#include "level_ui/growth/ui_menu_growth.h"
#include "level_ui/ui_countdown.h"

namespace game {
namespace {

constexpr float kBannerSeconds = 2.f;  // real time
constexpr float kYummyDelay = 0.5f;    // real time
constexpr float kYummyScalePerStage = 0.7f;
constexpr int kTesterStarfish = 100;

}  // namespace

void UIIngame::OnStart() {
  // These are used unchecked, so all three must be set before the start.
  for (const auto& panel : {winObj, loseObj, pauseObj}) panel->SetActive(false);
  // The controls stay off until GameWork.
  SetControlEnable(false);
  GameEvent::OnShowResult->Set(this, &UIIngame::ResultGame);
  levelTxt->SetText(fmt::format("{0} {1}", levelLocalize.Content(), gameController->gameLevel));
  speedBoostObj->SetActive(Database::skillConfig()->IsShowSpeedBoost());
  suckObj->SetActive(Database::skillConfig()->IsShowSuck());
  SetUpBoosterButtons();
  isEnd = false;
  testGroup->SetActive(Database::Ins()->testerConfig.IsTester());
  UpdateFrenzyBonus();
}

void UIIngame::SetUpBoosterButtons() {
  const auto& equipped = UserSaveData::Ins()->inventory.equipBooster;
  for (std::size_t i = 0; i < ingameBoosters.size(); ++i) {
    // Slots without a booster get None: with three slots and one equipped, the second and third
    // are None. Boosters beyond the number of slots are left out.
    ingameBoosters[i]->SetUp(i < equipped.size() ? equipped[i] : BoosterDefine::None);
  }
}

void UIIngame::SetupUiMenuGrowth(Ref<MainCharacter> mainCharacter, const std::vector<float>& exp,
                                 const std::vector<EnemyConfigGroup>& enemies) {
  isGoldBooked = false;
  // The fish can still be caught while a restart is prepared; that loss belongs to the attempt before.
  WithdrawLoss();
  menuGrowth->SetUp(mainCharacter, exp, enemies);
}

void UIIngame::SetUpTimeLimit(std::int64_t timeLimit) {
  // Writes the limit without starting it; StartCountdownTimeMode does that. The clock may be
  // missing.
  if (timeCd) timeCd->SetUp(timeLimit, /*isSeconds=*/false);
}

void UIIngame::ShowPreBooster(Callback<> onDone) {
  // Callbacks of an earlier showing would run again otherwise. The new one goes in before Show, so
  // it cannot miss the hide.
  uiPreBooster->onHide.Clear();
  uiPreBooster->onHide.Add(std::move(onDone));
  uiPreBooster->Show();
}

void UIIngame::ShowHardBanner(Callback<> onDone) { ShowBanner(*hardBanner, std::move(onDone)); }

void UIIngame::ShowTimeBanner(Callback<> onDone) {
  // With no banner to wait for, the caller goes on at once.
  if (!timeBanner) return onDone();
  ShowBanner(*timeBanner, std::move(onDone));
}

void UIIngame::ShowBanner(Object& banner, Callback<> onDone) {
  banner.SetActive(true);
  // The banner is off by the time onDone runs, so the callback may show something else, or this
  // banner again.
  Tween::CallAfterReal(banner, kBannerSeconds, [&banner, onDone = std::move(onDone)] {
    banner.SetActive(false);
    onDone();
  });
}

void UIIngame::ActiveBoosterTut(Callback<> onHideTut) {
  // Set before the tutorial is shown, and in place of the callback of an earlier one.
  tutBooster->onHide = std::move(onHideTut);
  tutBooster->GetObject().SetActive(true);
  Database::Tracking(AnalyticsEventDefine::tutorial_item_use, AnalyticsValues::Player(gameController->gameLevel));
}

void UIIngame::GameWork() {
  SetControlEnable(true);
  pauseBtn->SetEnabled(true);
  isEnd = false;
}

void UIIngame::SetControlEnable(bool value) { controlObj->Active(value); }

void UIIngame::StartCountdownTimeMode(std::int64_t timeLimit, bool runImmediate) {
  if (!timeCd) return;
  if (runImmediate) {
    // Sets rather than adds, so a new call restarts the clock from the full limit. It stays on
    // screen at zero.
    timeCd->SetCountdownAnim(timeLimit, /*isAdditive=*/false, /*isSeconds=*/false, /*hideWhenDone=*/false);
  } else {
    timeCd->UpdateCountdown(timeLimit, /*isAdditive=*/false, /*isSeconds=*/false);
  }
}

void UIIngame::UpdateExtraLife(int totalExtraLife) { extraLifeTxt->SetText(fmt::format("x{0}", totalExtraLife)); }

void UIIngame::UpdateFrenzyBonus() {
  const auto frenzy = FrenzyTextController::Instance();
  // A frenzy level of 0 still reads as x1. OnStart calls this too, so the frenzy controller has to
  // exist by then.
  frenzyBonusTxt->SetText(fmt::format("x{0}", std::max(frenzy->totalFrenzyLevel, 1)));
  scoreTxt->SetColor(frenzy->FrenzyLevelColor());
}

// A call during a running cooldown changes nothing; ForceStopCDDashSkill ends that one early.
void UIIngame::SetSpeedBoostDeactive(float cd) { speedDashCd->SetDeactive(cd); }
void UIIngame::SetSuckDeactive(float cd) { suckCd->SetDeactive(cd); }
void UIIngame::ForceStopCDDashSkill() { speedDashCd->ForceStopCd(); }
void UIIngame::ForceStopCDSuckSkill() { suckCd->ForceStopCd(); }

void UIIngame::BoosterSpeed(float /*valueBoost*/, float durationBoost) {
  // The cast drops the fraction, so 5.9 seconds count as 5. A new boost replaces the time that is
  // left and does not add to it.
  speedBoostCd->SetCountdownAnim(static_cast<std::int64_t>(durationBoost), /*isAdditive=*/false, /*isSeconds=*/true,
                                 /*hideWhenDone=*/true);
}

void UIIngame::ForceHideBoosterSpeed() { speedBoostCd->ForceHide(); }

void UIIngame::ActiveX2ExpIcon(bool active) { x2ExpObj->SetActive(active); }

void UIIngame::ShowUiPoision(Ref<Object> target, float cd) {
  // Without a target the display is hidden and its last set-up stays as it was.
  uiPoison->GetObject().SetActive(static_cast<bool>(target));
  if (target) uiPoison->SetUp(target, {}, cd);
}

void UIIngame::ShowUiYummy(Ref<MainCharacter> main) {
  if (!main) return uiYummy->GetObject().SetActive(false);
  Tween::CallAfterReal(this, kYummyDelay, [this, main] {
    // Read after the delay, so a stage gained meanwhile counts.
    const int stage = main->Stage();
    menuGrowth->UpdateFishMenu(stage);
    menuGrowth->GetSpriteAtLevelIndex(stage, newlyEdible);
    // At the last stage nothing new becomes edible: no bubble, rather than one with the previous stage's fish.
    uiYummy->GetObject().SetActive(!newlyEdible.empty());
    uiYummy->SetUp(main, newlyEdible, {});
    // Stage 0 keeps scale 1; stage 1 gives 0.7 * 2 = 1.4 and stage 2 gives 2.1.
    uiYummy->GetObject().SetLocalScale(stage == 0 ? 1.f : kYummyScalePerStage * static_cast<float>(stage + 1));
  });
}

void UIIngame::ShowIndicator(Ref<Fish> target) {
  // Fish of a lower level get no arrow: with the main fish at level 3, one of level 2 is passed
  // over, while one of level 3 or 4 is marked.
  if (target->Level() < gameController->mainCharacter->Level()) return;
  const auto arrow = PoolSystemNoSingleton::RequireObject<TargetIndicator>(indicatorSample);
  arrow->GetObject().SetParent(parentIndicator, /*keepWorldPlacement=*/false);
  // Arrows come from a pool, so the scale is set anew and not left to the last use.
  arrow->GetObject().SetLocalScale(1.f);
  arrow->SetUp(masterCanvas, target->GetObject());
}

void UIIngame::ShowArielIndicator(Ref<Object> target) { arielIndicator->SetUp(masterCanvas, target); }

int UIIngame::GrowthStage() const { return gameController->mainCharacter->Stage(); }

void UIIngame::ForceTest() { GameEvent::OnLevelComplete(); }

void UIIngame::ForceTest1() {
  MainCharacter& fish = *gameController->mainCharacter;
  const auto stage = static_cast<std::size_t>(GrowthStage());
  // Grants the whole amount of the current stage, whatever the fish has already gained towards it.
  // Past the last entry nothing happens.
  if (stage < fish.expLevelUp.size()) fish.GainExp(fish.expLevelUp[stage]);
}

// Adds to the save data in place; this call does not itself ask for a save.
void UIIngame::ForceTest2() { UserSaveData::Ins()->userInfo.starfishCollected += kTesterStarfish; }

}  // namespace game
