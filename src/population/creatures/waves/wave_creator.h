#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

class CreatureController;
class WaveTrigger;

/// Brings in one kind of creature in waves that follow the player's growth: it activates those of the triggers below
/// it whose wave is the player's stage. Part of the map.
class WaveCreator : public Component {
 public:
  Template sample;
  Ref<CreatureController> specimen;  // a switched-off copy of `sample`, which tells its names

  /// Moves on to the wave of the player's stage. False when that is the current one.
  bool FollowPlayerStage();

 protected:
  virtual void LeaveWave() {}
  virtual void SetLevelEnd(bool isEnded) = 0;

  std::vector<Ref<WaveTrigger>> triggers;
  int curWave = 1;

 private:
  void OnCreate() override;
  void ActivateWave();
  void LevelEnd();
  void ClearAll();
  void CameraRestart();
};

}  // namespace game
