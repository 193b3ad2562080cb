#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "foundation/prelude.h"
#include "population/boosters/booster_define.h"

namespace game {

class BoosterItem;
class DetailBooster;

/// A grid of booster cells beside their detail panel: every booster in the shop, only the opened ones in the
/// inventory. Choosing a cell shows its booster in the panel. Made by the dialog's template with enough cells for the
/// whole catalogue; spare ones are hidden.
class ShopBoosterGroup : public Component {
 public:
  Ref<ui::RectTransform> boosterContent;
  std::vector<Ref<BoosterItem>> boosterItems;
  float boosterHeightEachLine = 300.f;
  int boosterAmountEachLine = 4;
  Ref<BoosterItem> curBoosterSelected;
  Ref<DetailBooster> detailBooster;
  bool isShop = true;  // false: only the boosters that the player has opened

  const std::vector<Ref<BoosterItem>>& BoosterItems() const { return boosterItems; }

  void ActiveBoosterItem(BoosterItem& item);
  void ActiveBoosterEquiped(BoosterDefine define);
  void BuyBoosterSuccess(BoosterDefine define);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
