#pragma once

#include <vector>

#include "level/eating/fish_body.h"

namespace engine {
class BoneFollower;
}

namespace game {

class CreatureController;
class OysterTrigger;

/// A pearl, which its oyster shows and hides: a body without a fish, that the player bites for score and experience.
class OysterPearl : public FishBody {
 public:
  Ref<CreatureController> controller;
  Ref<OysterTrigger> trigger;
  int score = 0;
  std::vector<int> exp{10, 10, 10, 10};  // by growth stage; the last serves any beyond
  Ref<engine::BoneFollower> boneFollower;
  bool isBlack = false;

  void BeingEaten(FishCollideWith& eater) override;
  bool BeingSuck(FieldOfView& /*cone*/) override { return false; }

 private:
  void OnEnable() override;
  void OnDisable() override { Tween::KillOf(GetObject()); }

  bool isEaten = false;
};

}  // namespace game
