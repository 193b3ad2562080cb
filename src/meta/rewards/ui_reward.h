#pragma once

#include <string>
#include <vector>

#include "data/config/meta/reward_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

/// One reward as a picture and an amount, in as many images and labels as the cell has.
class UIReward : public Component {
 public:
  std::vector<Ref<ui::Image>> icons;
  std::vector<Ref<ui::Text>> texts;

  const RewardData& Data() const { return data; }

  virtual void UpdateUI(const RewardData& reward);
  virtual std::string FormatText(const std::string& text) const { return text; }

  /// The picture of a reward: its own, else the booster's, else `goldSprite` for gold. Empty for none.
  static std::string IconOf(const RewardData& reward, const std::string& goldSprite);
  /// "100", "2.5".
  static std::string AmountText(float amount);

 protected:
  /// Puts `icon` and the amount into every image and label.
  void Show(const std::string& icon);

  RewardData data;
};

/// The cell of the claim panel: a gold or a booster look, the doubled mark, and the flight of a booster to the lobby's
/// inventory button.
class UIRewardExt : public UIReward {
 public:
  Ref<Object> boosterRewardObj, goldRewardObj, doubleRewardObj;
  std::string goldDefaultSprite;
  std::vector<Ref<Object>> boosterComponent, goldComponent;

  void UpdateUI(const RewardData& reward) override;
  void DoubleReward() const { doubleRewardObj->SetActive(true); }
  void RunAnim();
  /// Flies to `destination`, starting after `delay` seconds of real time.
  void RunAnim(float delay, Vec2 destination);

 private:
  Tween scaleUp, move, turn, shrink;
};

}  // namespace game
