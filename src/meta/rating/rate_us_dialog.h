#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "foundation/view/view.h"
#include "platform/services/review.h"

namespace game {

/// Asks for a rating in stars. Full marks go on to the store's review, or to the store page when that cannot be had;
/// fewer turn the dialog to a thank-you panel. Any confirmed rating counts for good. Opened by the lobby's pop-up
/// chain, and kept after hiding.
class RateUsDialog : public View {
 public:
  std::vector<Ref<Object>> stars;  // the lit look of each, from the first
  Ref<Object> phase1Obj;
  Ref<Object> phase2Obj;
  Ref<ui::Button> btnConfirm;

  /// `amount` stars, from 1.
  void ActiveStar(int amount);
  void ConfirmBtnHandle();
  void InappRate();
  Routine InitReview(bool force);
  Routine LaunchReview();
  void DirectlyOpen();
  void TraditionalRate();
  /// The store's page of the game: `page` with the game's identifier as its `id`; nothing without a page.
  static std::string StorePageAddress(const std::string& page, const std::string& identifier);

 private:
  void OnStart() override;
  void OnShow() override;
  void OnAnimHideFinish() override;

  const platform::Review* _reviewManager = nullptr;
  std::optional<platform::ReviewInfo> _playReviewInfo;
  RoutineHandle firstRequest;
  bool isStorePageOpened = false;  // by the last forced request
};

}  // namespace game
