#include "lobby/dialogs/internet_connection_dialog.h"

#include "lobby/topbar/topbar.h"

namespace game {

void InternetConnectionDialog::TryAgainBtnHandle() {
  onTryAgain();
  Hide();
}

void InternetConnectionDialog::OnShow() {
  Instance = this;
  Topbar::SendBehind(*this);
  View::OnShow();
}

void InternetConnectionDialog::OnHide() {
  Instance = nullptr;
  View::OnHide();
}

// Not the base's, so that the dialog is never destroyed.
void InternetConnectionDialog::OnAnimHideFinish() { Topbar::BringToFront(*this); }

}  // namespace game
