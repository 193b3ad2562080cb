/*
 * Chooses which offers are on view when the popup is enabled and started, and on closing reports
 * the ones taken before hiding the view. Offers are looked up by kind; the first match counts, and
 * an empty reference means the list has none, so callers test it before use.
 */
#include "level_ui/offers/ui_pre_booster.h"

#include <fmt/format.h>

#include "data/database.h"
#include "engine/ui/view_container.h"
#include "level/game_controller.h"
#include "level_ui/ui_countdown.h"

namespace game {

using Type = UIPreBoosterDetail::PreBoosterType;

void UIPreBooster::OnEnable() {
  if (const auto offer = Offer(Type::ExtraLife)) {
    // Checked at each enabling: the extra life is offered in Normal mode alone.
    offer->GetObject().SetActive(offer->controller->Mode() == GameMode::Normal);
  }
  Database::Tracking(AnalyticsEventDefine::rw_power_up_show, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {"power_up", AnalyticsValues::Level()});
}

void UIPreBooster::OnStart() {
  Ins = this;
  uiCountdown->GetObject().SetActive(true);
  closeBtnObj->SetActive(false);
  // Waits for the view to be visible, so the time before that does not count towards the close
  // button.
  view->onVisible.Set(this, [this] { uiCountdown->SetDeactive(countdownToShowCloseBtn); });
  if (const auto offer = Offer(Type::DashForever)) {
    offer->GetObject().SetActive(Database::skillConfig()->IsShowSpeedBoost());
  }
}

bool UIPreBooster::HaveExtraLife() const {
  const auto offer = Offer(Type::ExtraLife);
  // A missing offer counts as not taken.
  return offer && offer->IsActived();
}

void UIPreBooster::HideBtnHandle() {
  std::vector<int> earned;
  for (const auto& offer : listPreBooster) {
    if (offer->IsActived()) earned.push_back(static_cast<int>(offer->define));
  }
  // Kinds numbered 1 and 3 are reported as "1:3"; with nothing taken the word "none" stands in for
  // the list.
  const std::string list = earned.empty() ? "none" : fmt::format("{}", fmt::join(earned, ":"));
  Database::Tracking(AnalyticsEventDefine::rw_power_up_close, {AnalyticsValues::Player(), list});
  view->Hide();
}

Ref<UIPreBoosterDetail> UIPreBooster::Offer(Type type) const {
  for (const auto& offer : listPreBooster) {
    if (offer->define == type) return offer;
  }
  return {};
}

}  // namespace game
