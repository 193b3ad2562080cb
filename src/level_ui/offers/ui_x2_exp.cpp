/*
 * Ties a timed offer to its own object: the countdown starts from the remotely configured lifetime
 * when the object is enabled and is stopped when it is disabled.
 */
#include "level_ui/offers/ui_x2_exp.h"

#include "data/database.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level_ui/ui_countdown.h"
#include "startup/ads/rewarded_offer.h"

namespace game {

void UIx2Exp::OnEnable() { uiCountdown->SetCountdownAnim(Database::Ins()->remoteAdConfig.adDoubleExp.lifeTimeAds); }

void UIx2Exp::OnDisable() { uiCountdown->ForceStopCd(); }

void UIx2Exp::X2ExpBtnHandle() {
  Database::Tracking(AnalyticsEventDefine::rw_doubleexp_click, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_click, {"double_exp", AnalyticsValues::Level()});
  RequestRewardedVideo({this, [this] {
                          gameController->mainCharacter->SetIsX2ExpAds(true);
                          // Once earned, the offer hides itself, which also ends its countdown
                          // through OnDisable.
                          GetObject().SetActive(false);
                        }});
}

}  // namespace game
