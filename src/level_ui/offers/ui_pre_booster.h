#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "level_ui/offers/ui_pre_booster_detail.h"

namespace engine::ui {
class ViewContainer;
}

namespace game {

class UICountdown;

/// The panel before a level that offers up to three boosts, each for a rewarded video. Closing it lets the level start.
class UIPreBooster : public Component {
 public:
  /// Empty until the running level has shown its panel.
  static inline Static<Ref<UIPreBooster>> Ins;

  float countdownToShowCloseBtn = 1.f;  // game time
  Ref<UICountdown> uiCountdown;
  Ref<Object> closeBtnObj;
  Ref<ui::ViewContainer> view;
  std::vector<Ref<UIPreBoosterDetail>> listPreBooster;

  /// Whether the doubled lives were earned.
  bool HaveExtraLife() const;
  void HideBtnHandle();

 private:
  void OnEnable() override;
  void OnStart() override;
  Ref<UIPreBoosterDetail> Offer(UIPreBoosterDetail::PreBoosterType type) const;
};

}  // namespace game
