/*
 * A routine started on enabling checks the network after each interval, and the dialog's retry
 * runs the same check.
 */
#include "foundation/internet_checker.h"

#include "foundation/view/dialog_manager.h"
#include "lobby/dialogs/internet_connection_dialog.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

void InternetChecker::CheckInternet() {
  // An open dialog ends the check early, so repeated checks don't stack dialogs.
  if (*InternetConnectionDialog::Instance || platform::Services::Get().device.IsNetworkReachable()) return;
  const auto dialog = DialogManager::Ins()->Show(UIViewId::Dialogs::InternetConnectionDialog);
  dialog.As<InternetConnectionDialog>()->onTryAgain = {this, &InternetChecker::CheckInternet};
}

Routine InternetChecker::Watch() {
  for (;;) {
    // Waiting comes first: with 5 seconds, the first check is 5 seconds after enabling.
    co_await RealSeconds(checkInterval);
    CheckInternet();
  }
}

}  // namespace game
