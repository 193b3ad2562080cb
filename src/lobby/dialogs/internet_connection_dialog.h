#pragma once

#include "foundation/view/view.h"

namespace game {

/// Says that the network is unreachable. Opened by the InternetChecker.
class InternetConnectionDialog : public View {
 public:
  /// The dialog while it is shown, so that it is never opened twice.
  static inline Static<Ref<InternetConnectionDialog>> Instance;

  Callback<> onTryAgain;  // set by the opener

  void TryAgainBtnHandle();
  void CloseBtnHandle() { Hide(); }

 private:
  void OnShow() override;
  void OnHide() override;
  void OnAnimHideFinish() override;
};

}  // namespace game
