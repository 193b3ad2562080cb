#pragma once

#include "data/remote/analytics_event_define.h"
#include "foundation/view/view.h"

namespace game {

/// A dialog that offers a head start for a rewarded video before a level, and tells its opener once, as it hides,
/// whether the video was watched.
class LevelStartOffer : public View {
 public:
  /// Set it after opening the dialog.
  Callback<bool> onAction;

  void WatchAdsBtnHandle();

 protected:
  LevelStartOffer(const char* placement, AnalyticsEventDefine clickEvent)
      : placement(placement), clickEvent(clickEvent) {}

  void OnShow() override;
  void OnHide() override;

  const char* placement;  // its name in analytics

 private:
  AnalyticsEventDefine clickEvent;
  bool isWatchAds = false;
};

/// After a losing streak: start with the growth of the streak's best attempt.
class LoseStreakDialog : public LevelStartOffer {
 public:
  LoseStreakDialog() : LevelStartOffer("food_saver", AnalyticsEventDefine::rw_foodsaver_click) {}
};

/// After a losing streak without growth: double experience in this level.
class AdsDoubleExpDialog : public LevelStartOffer {
 public:
  AdsDoubleExpDialog() : LevelStartOffer("double_exp", AnalyticsEventDefine::rw_doubleexp_click) {}

 private:
  void OnShow() override;
};

}  // namespace game
