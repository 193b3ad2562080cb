/*
 * Opens the fish book on its first tab the first time, and places that tab's highlight at the show
 * and again when the show animation ends.
 */
#include "meta/book/fish_store_dialog.h"

#include "lobby/topbar/topbar.h"
#include "meta/widgets/ui_tab_selected.h"

namespace game {

void FishStoreDialog::OnCreate() {
  View::OnCreate();
  OnAwake();
}

void FishStoreDialog::OnShow() {
  View::OnShow();
  Topbar::SendBehind(*this);
  if (isFirstActive && toggleGroup && !toggleGroup->Toggles().empty()) {
    toggleGroup->Toggles().front()->SetOnWithoutNotify(true);
    PlaceFirstHighlight();
    // Cleared only once a tab was there to choose; until then, each show tries again.
    isFirstActive = false;
    isHighlightPending = true;
  }
  ShowHandle();
}

void FishStoreDialog::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  // The layout has run by now; at the show it had not.
  if (std::exchange(isHighlightPending, false)) PlaceFirstHighlight();
}

// Needs at least one toggle, which OnShow checks before it asks for the second placing.
void FishStoreDialog::PlaceFirstHighlight() const {
  if (const auto marker = toggleGroup->Toggles().front()->GetObject().Get<UITabSelected>()) marker->ForceShowSelected();
}

void FishStoreDialog::OnHide() {
  View::OnHide();
  Topbar::BringToFront(*this);
}

}  // namespace game
