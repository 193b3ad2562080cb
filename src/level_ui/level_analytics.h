#pragma once

#include "data/remote/analytics_values.h"
#include "data/save/user_save_data.h"

namespace game {

/// The four values that end the events of a level's course: play time, level, gold and starfish.
inline AnalyticsValues LevelStanding(int level = AnalyticsValues::Level()) {
  return {AnalyticsValues::Player(level), UserSaveData::Ins()->userInfo.starfishCollected};
}

}  // namespace game
