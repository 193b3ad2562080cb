#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/view_container.h"
#include "foundation/prelude.h"

namespace game {

class GameController;
class ReportObject;
class UIIngame;

/// The panel of a won level. Switching it on books the level's gold and achievements; then it shows a title, the
/// report, the coins' flight and the offer to multiply them, and hands back to the hub.
class UIResult : public Component {
 public:
  struct BadgeUIConfig {
    std::string tier;
    Ref<Object> badgeObj;
  };

  Ref<GameController> gameController;
  Ref<UIIngame> uiIngame;
  Ref<ui::ViewContainer> view;
  Ref<Object> titleResultGroup;
  Ref<Object> resultGroup;

  Ref<ui::Text> scoreTxt;
  std::vector<BadgeUIConfig> badgeUI;
  std::vector<Ref<ReportObject>> reports;  // one for each of the report's rows
  std::vector<Ref<Object>> funfactGroupObjs;
  Ref<ui::Text> tipTxt;  // may be empty
  Ref<ui::Image> iconReward;
  Ref<ui::Text> goldCollectTxt;

  Ref<Object> x2BtnObj;
  Ref<Object> tapToContinueObj;
  Ref<ui::RectTransform> dollyCart;      // the pointer over the multipliers
  Callback<> dollyCartAnim;              // played when the player stops it
  std::vector<float> dollyCartPosition;  // the borders of the sections, in its anchored x, from left to right
  std::vector<float> dollyCartValue;     // the multiplier between each two of them

  Event<> onMultiplied;

  void ContinueReportBtnHandle();
  void PlayDollyCart();
  void X2GoldBtnHandle();
  void ContinueWithWinResult();

 protected:
  /// The report is filled in, and not yet booked.
  virtual void Enable() {}

 private:
  void OnEnable() override;
  void ShowReport();
  void On1GoldDone();
  void CountGold(float from, float to);
  float MultiplierAt(float x) const;
  void RequestMultiplier(float multiplier);
  void GrantMultiplier(float multiplier);
  void ShowChoices(bool isShown);

  int levelGold = 0;
  bool isClickX2 = false;   // the multiplier was earned
  bool isGoldDone = false;  // the first coin has arrived
  Tween tweenGold;
  Tween cartTween;
  Tween continueDelay;
};

}  // namespace game
