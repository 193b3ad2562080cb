#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace engine::ui {
class Slider;
}

namespace game {

class MainCharacter;
class UIMenuFish;
struct EnemyConfigGroup;

/// The growth bar: a slider for each growth stage, and the fish of the level's three smallest size groups.
class UIMenuGrowth : public Component {
 public:
  std::vector<Ref<ui::Slider>> slideLevel;
  std::vector<Ref<UIMenuFish>> menuFish;
  /// The icons have been filled, each with its `levelIdx`.
  Event<> onSetUp;

  /// `thresholds` is the experience that finishes each stage.
  virtual void SetUp(Ref<MainCharacter> fish, const std::vector<float>& thresholds,
                     const std::vector<EnemyConfigGroup>& enemies);
  virtual void UpdateSlider();
  /// Lights the fish that are edible at that stage.
  void UpdateFishMenu(int stage);
  /// The fish that become edible at that stage.
  /// Fills `into` afresh, keeping its memory.
  void GetSpriteAtLevelIndex(int stage, std::vector<engine::Sprite>& into) const;
  /// How many growths the level has, one for each threshold.
  std::size_t Growths() const { return exp.size(); }

 protected:
  struct Progress {
    std::size_t stage;
    float exp;
    float threshold;

    float Share() const { return threshold > 0.f ? exp / threshold : 1.f; }
  };

  /// None at the last stage, which has no threshold.
  std::optional<Progress> CurrentProgress() const;

 private:
  void FillIcons(const std::vector<EnemyConfigGroup>& enemies);

  std::vector<float> exp;
  Ref<MainCharacter> mainCharacter;
};

}  // namespace game
