#pragma once

#include <algorithm>
#include <vector>

#include "foundation/singleton_scriptable_object.h"

namespace game {

/// The levels after which the lobby asks for a rating, and for leave to notify: the remote value "GameReview", or a
/// copy of the packaged one. The Database holds the one in force.
struct RatingRemote {
  std::vector<int> rateLevel;
  std::vector<int> notificationLevel;

  bool Have(int level) const { return std::ranges::count(rateLevel, level) > 0; }

  void Fields(auto& field) {
    field("rateLevel", rateLevel);
    field("notificationLevel", notificationLevel);
  }
};

/// The packaged defaults.
struct RatingConfig : RatingRemote, SingletonScriptableObject<RatingConfig> {};

}  // namespace game
