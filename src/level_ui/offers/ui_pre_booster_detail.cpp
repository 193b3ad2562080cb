/*
 * Runs one boost offer: a tap requests a rewarded video, and its reward applies the boost to the
 * controller or its main character, then swaps the ad button for the claimed one. Each enabling
 * puts the offer back to its unclaimed look, without taking back a boost already given.
 */
#include "level_ui/offers/ui_pre_booster_detail.h"

#include "data/database.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "startup/ads/rewarded_offer.h"

namespace game {

void UIPreBoosterDetail::OnEnable() {
  isActived = false;
  adsBtnObj->SetActive(true);
  claimBtnObj->SetActive(false);
  statusEnable->SetActive(false);
}

// Every tap counts as a click, whether or not a video is ready and watched to its end.
void UIPreBoosterDetail::AdBtnHandle() {
  Database::Tracking(AnalyticsEventDefine::rw_power_up_click, {AnalyticsValues::Player(), static_cast<int>(define)});
  Database::Tracking(AnalyticsEventDefine::rw_click, {"power_up", AnalyticsValues::Level()});
  RequestRewardedVideo({this, &UIPreBoosterDetail::OnRewarded});
}

void UIPreBoosterDetail::OnRewarded() {
  isActived = true;
  ClaimRewardHandle();
  adsBtnObj->SetActive(false);
  claimBtnObj->SetActive(true);
}

void UIPreBoosterDetail::ClaimRewardHandle() {
  switch (define) {
    case PreBoosterType::X2Fish: controller->mainCharacter->SetIsX2Fish(true); break;
    // Doubles whatever the controller holds now, so 1 becomes 2 and 0 stays 0; a second call would
    // double it again.
    case PreBoosterType::ExtraLife: controller->SetExtraLife(controller->ExtraLife() * 2); break;
    case PreBoosterType::DashForever: controller->SetCdDash(0.f); break;
  }
  statusEnable->SetActive(true);
}

void UIPreBoosterDetail::OpenInfo(bool isOpen) {
  boosterInfoTrans->SetActive(isOpen);
  if (isOpen) boosterInfoTrans->SetPosition(boosterPointTrans->Position());
}

}  // namespace game
