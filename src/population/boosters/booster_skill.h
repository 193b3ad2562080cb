#pragma once

#include <optional>
#include <string>

#include "foundation/prelude.h"
#include "population/boosters/booster_ui_product.h"

namespace game {

class BoosterController;

/// The effect of one kind of booster. It belongs to a pickup or to a button, which uses it for every activation.
class IBoosterSkill : public Entity {
 public:
  const std::string& NameAnalytic() const { return nameAnalytic; }
  void SetNameAnalytic(std::string value) { nameAnalytic = std::move(value); }
  /// Empty for a button's skill.
  Ref<BoosterController> Booster() const { return booster; }
  void SetBooster(Ref<BoosterController> pickup) { booster = pickup; }
  /// Null for a pickup's skill.
  BoosterUIProduct* BoostDataUI() { return boostDataUI ? &*boostDataUI : nullptr; }
  void SetBoostDataUI(BoosterUIProduct product) { boostDataUI = std::move(product); }

  /// Carries out the effect once.
  virtual void Affect() = 0;

 protected:
  // Each of these answers for the pickup or for the button, whichever carries the skill.
  float Value() const;
  float Duration() const;
  Vec3 Origin() const;
  Template Sample() const;

  /// A pooled copy of Sample at Origin.
  void ShowSample() const;
  void ShowButtonImpact() const;

 private:
  std::string nameAnalytic;
  Ref<BoosterController> booster;
  std::optional<BoosterUIProduct> boostDataUI;
};

}  // namespace game
