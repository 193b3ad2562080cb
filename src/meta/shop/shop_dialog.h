#pragma once

#include "engine/ui/toggle.h"
#include "foundation/view/view.h"

namespace game {

/// The shop: boosters for gold on its first tab, the treasure of rewarded ads on its second. Its openers pass the tab
/// to open on; without one it stays on the tab it had.
class ShopDialog : public View {
 public:
  Ref<ui::ToggleGroup> toggleGroup;

 private:
  void OnShow() override;
};

}  // namespace game
