#pragma once

#include "foundation/prelude.h"

namespace game {

class GameController;

/// One offer of the pre-level panel. Its boost lasts for the level, restarts included.
class UIPreBoosterDetail : public Component {
 public:
  /// Analytics reports the numbers.
  enum class PreBoosterType { X2Fish = 0, ExtraLife = 1, DashForever = 2 };

  PreBoosterType define = PreBoosterType::X2Fish;
  Ref<GameController> controller;
  Ref<Object> adsBtnObj;
  Ref<Object> claimBtnObj;
  Ref<Object> statusEnable;
  Ref<Object> boosterPointTrans;
  Ref<Object> boosterInfoTrans;

  bool IsActived() const { return isActived; }
  void AdBtnHandle();
  /// Shows or hides the bubble that explains the boost.
  void OpenInfo(bool isOpen);

 private:
  void OnEnable() override;
  void OnRewarded();
  void ClaimRewardHandle();

  bool isActived = false;
};

}  // namespace game
