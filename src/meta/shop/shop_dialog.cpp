/*
 * Opens the shop on the tab given by the first parameter; an index outside the tab list leaves the
 * current tab alone.
 */
#include "meta/shop/shop_dialog.h"

#include "meta/widgets/ui_tab_selected.h"

namespace game {

void ShopDialog::OnShow() {
  View::OnShow();
  if (params.empty()) return;
  const int tab = ParamOr(0, 0);
  const auto& tabs = toggleGroup->Toggles();
  if (tab < 0 || tab >= std::ssize(tabs)) return;
  tabs[tab]->SetOn(true);
  if (const auto highlight = tabs[tab]->GetObject().Get<UITabSelected>()) highlight->ForceShowSelected();
}

}  // namespace game
