/*
 * Closes itself before it opens the system's notification settings, and keeps the topbar behind it
 * while it is shown.
 */
#include "lobby/dialogs/notification_dialog.h"

#include "foundation/ext/application_ext.h"
#include "lobby/topbar/topbar.h"

namespace game {

void NotificationDialog::TurnOnBtnHandle() {
  Hide();
  ApplicationExt::OpenNotificationSettings();
}

void NotificationDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
}

void NotificationDialog::OnHide() {
  View::OnHide();
  Topbar::BringToFront(*this);
}

}  // namespace game
