#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"
#include "population/boosters/booster_define.h"

namespace game {

/// One cell of a booster list: the booster's picture, a lock while it is not open, and the mark of the chosen one.
/// Made by the list's template; the inventory's rows derive from it.
class BoosterItem : public Component {
 public:
  Ref<ui::Image> boosterIconImg;
  Ref<ui::Image> bgImg;
  Ref<ui::Text> nameTxt;  // optional
  Ref<Object> selectObj;
  Ref<Object> lockObj;

  BoosterDefine curDefine{};
  Callback<BoosterItem&> onActive;  // the cell was chosen

  virtual void SetUp(BoosterDefine define, Callback<BoosterItem&> onActived);
  virtual void ReloadData(BoosterDefine define);
  /// The inventory's rows show their amount here.
  virtual void UpdateAmountEquip() {}

  void Selected(bool isSelected) const { selectObj->SetActive(isSelected); }
  void SelectedBtnHandle();

 protected:
  /// The icon, name and lock; false when the kind is not in the catalogue.
  bool ShowBooster(BoosterDefine define);
};

}  // namespace game
