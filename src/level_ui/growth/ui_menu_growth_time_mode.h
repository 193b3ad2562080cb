#pragma once

#include <cstdint>

#include "level_ui/growth/ui_menu_growth.h"

namespace engine::ui {
class Text;
}

namespace game {

class UICountdown;

/// The growth bar of timed levels. It also counts the stage's experience in figures, and minds the level's timer:
/// the rest of the level reaches that through the three signals, and its end decides the level.
class UIMenuGrowthTimeMode : public UIMenuGrowth {
 public:
  // Nobody listens to these in a normal level.
  static inline Static<Event<std::int64_t>> OnAddTime;  // seconds
  static inline Static<Event<>> OnStopTime;
  static inline Static<Event<>> OnContinueTime;

  Ref<ui::Slider> sliderExp;
  Ref<ui::Text> currentExpTxt;
  Ref<UICountdown> uiTimeCountdown;

  /// The seconds left.
  std::int64_t TimeExtent() const;

  void SetUp(Ref<MainCharacter> fish, const std::vector<float>& thresholds,
             const std::vector<EnemyConfigGroup>& enemies) override;
  void UpdateSlider() override;
  /// Too late once the time is up.
  void AddTime(std::int64_t seconds);
  void StopTime();
  void ContinueTime();
  void LevelComplete() { StopTime(); }
  /// A Time level is won, any other lost.
  void OnTimeEnd();

 private:
  void ShowExp();
};

}  // namespace game
