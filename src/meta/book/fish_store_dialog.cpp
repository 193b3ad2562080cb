#include "meta/book/fish_store_dialog.h"

#include "meta/widgets/ui_tab_selected.h"

namespace game {

void FishStoreDialog::OnCreate() {
  View::OnCreate();
  OnAwake();
}

void FishStoreDialog::OnShow() {
  View::OnShow();
  if (isFirstActive && toggleGroup && !toggleGroup->Toggles().empty()) {
    const Ref<ui::Toggle>& first = toggleGroup->Toggles().front();
    first->SetOnWithoutNotify(true);
    if (const auto marker = first->GetObject().Get<UITabSelected>()) marker->ForceShowSelected();
    isFirstActive = false;
  }
  ShowHandle();
}

}  // namespace game
