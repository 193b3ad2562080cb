/*
 * Adds a figure and a slider of its own to the base bar, and links the level's timer to the game.
 * Other code adds, stops or resumes time through the static signals, which SetUp connects to this
 * object. When time runs out, OnTimeEnd settles the level from the stage's experience and the game
 * mode.
 */
#include "level_ui/growth/ui_menu_growth_time_mode.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level_ui/ui_countdown.h"

namespace game {

std::int64_t UIMenuGrowthTimeMode::TimeExtent() const { return uiTimeCountdown->TotalTime(); }

void UIMenuGrowthTimeMode::SetUp(Ref<MainCharacter> fish, const std::vector<float>& thresholds,
                                 const std::vector<EnemyConfigGroup>& enemies) {
  // Comes first, since ShowExp reads the fish and the thresholds that it stores.
  UIMenuGrowth::SetUp(fish, thresholds, enemies);
  ShowExp();
  OnAddTime->Set(this, &UIMenuGrowthTimeMode::AddTime);
  OnStopTime->Set(this, &UIMenuGrowthTimeMode::StopTime);
  OnContinueTime->Set(this, &UIMenuGrowthTimeMode::ContinueTime);
  // Removed before it is added, so a second SetUp does not leave two subscriptions.
  GameEvent::OnLevelComplete->Remove(this);
  GameEvent::OnLevelComplete->Add(this, &UIMenuGrowthTimeMode::LevelComplete);
}

void UIMenuGrowthTimeMode::UpdateSlider() {
  UIMenuGrowth::UpdateSlider();
  ShowExp();
}

void UIMenuGrowthTimeMode::ShowExp() {
  const auto progress = CurrentProgress();
  // At the last stage the figures and the slider keep what they last showed.
  if (!progress) return;
  currentExpTxt->SetText(fmt::format("{0} / {1}", progress->exp, progress->threshold));
  sliderExp->SetValue(progress->Share());
}

void UIMenuGrowthTimeMode::AddTime(std::int64_t seconds) {
  if (!uiTimeCountdown->IsRemindCd()) return;
  uiTimeCountdown->SetCountdownAnim(seconds, /*isAdditive=*/true, /*isSeconds=*/false, /*hideWhenDone=*/false);
}

void UIMenuGrowthTimeMode::StopTime() { uiTimeCountdown->ForceStopCd(); }

void UIMenuGrowthTimeMode::ContinueTime() {
  // Starts the countdown again from the seconds left, so a stop costs no time.
  uiTimeCountdown->SetCountdownAnim(TimeExtent(), /*isAdditive=*/false, /*isSeconds=*/false, /*hideWhenDone=*/false);
}

void UIMenuGrowthTimeMode::OnTimeEnd() {
  const auto progress = CurrentProgress();
  // At 80 of 100 the end of time decides the level; at 100 of 100, or at the last stage, it does
  // nothing.
  if (!progress || progress->exp >= progress->threshold) return;
  if (GameController::Ins()->Mode() == GameMode::Time) return GameEvent::OnLevelComplete();
  GameEvent::OnPause(true);
  GameEvent::OnShowResult(false);
}

}  // namespace game
