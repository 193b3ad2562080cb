#pragma once

#include <string>

#include "foundation/singleton_scriptable_object.h"

namespace game {

/// The switches and numbers that belong to no one feature.
struct GlobalConfig : SingletonScriptableObject<GlobalConfig> {
  bool use8Direction = false;
  int rebirthCost = 0;        // gold for a revive
  std::string defaultBgBook;  // sprite behind boosters, and behind book entries without their own
  int tutorialMaxStep = 11;
  int multipleTimeBonus = 0;     // score for each second left in a timed level
  bool lockRemoteLevel = false;  // use only the packaged levels and rating levels

  void Fields(auto& field) {
    field("use8Direction", use8Direction);
    field("rebirthCost", rebirthCost);
    field("defaultBgBook", defaultBgBook);
    field("tutorialMaxStep", tutorialMaxStep);
    field("multipleTimeBonus", multipleTimeBonus);
    field("lockRemoteLevel", lockRemoteLevel);
  }
};

}  // namespace game
