#include "meta/shop/shop_dialog.h"

namespace game {

void ShopDialog::OnShow() {
  View::OnShow();
  if (params.empty()) return;
  const int tab = ParamOr(0, 0);
  const auto& tabs = toggleGroup->Toggles();
  if (tab >= 0 && tab < std::ssize(tabs)) tabs[tab]->SetOn(true);
}

}  // namespace game
