#pragma once

#include "level_ui/panels/ui_result.h"

namespace game {

class UIMenuGrowthTimeMode;

/// The result of a timed level: also the time left, a bonus for it that is only shown, and each catch against the
/// most that there was to catch.
class UIResultTimeMode : public UIResult {
 public:
  Ref<ui::Text> timeReminingTxt;
  Ref<ui::Text> bonusScoreTxt;
  Ref<ui::Text> totalScoreTxt;
  Ref<UIMenuGrowthTimeMode> uIMenuGrowthTimeMode;

 private:
  void Enable() override;
  void ShowCatches();
};

}  // namespace game
