#pragma once

#include "foundation/view/view.h"

namespace game {

/// Asks the player to allow reminders, and leads to the system's page for that. Opened by the lobby's pop-up chain.
class NotificationDialog : public View {
 public:
  void TurnOnBtnHandle();

 private:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace game
