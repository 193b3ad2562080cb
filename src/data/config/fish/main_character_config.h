#pragma once

#include <string>
#include <vector>

#include "data/config/fish/fish_config.h"

namespace game {

/// The player's fish of a level.
struct MainCharacterConfig {
  FishConfig* character = nullptr;
  float movementSpeed = 0;
  std::vector<float> expLevelUp;                      // experience for each growth step, by growth stage
  std::vector<float> initScale{1, 1.5f, 2.2f, 2.2f};  // by growth stage

  /// The experience that takes a fish of `level` (2, 4, 6...) to the next; -1 at the last.
  float GetNextExpLevelUp(int level) const;

  void Fields(auto& field) {
    field("character", character);
    field("movementSpeed", movementSpeed);
    field("expLevelUp", expLevelUp);
    field("initScale", initScale);
  }
};

/// The same in the level file.
struct MainCharacterRemoteConfig {
  std::string character;  // a playable fish's name
  float movementSpeed = 0;
  std::vector<float> expLevelUp;

  void Fields(auto& field) {
    field("character", character);
    field("movementSpeed", movementSpeed);
    field("expLevelUp", expLevelUp);
  }
};

}  // namespace game
