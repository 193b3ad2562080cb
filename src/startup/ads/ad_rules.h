#pragma once

#include <algorithm>

#include "data/config/ads_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"

namespace game {

/// The ad rules in force. Remote configuration may replace them between frames, so do not keep the reference.
inline const RemoteAdConfig& AdRules() { return Database::Ins()->remoteAdConfig; }

inline bool IsAppOpenMoment(AdAppOpenDefine moment) {
  return std::ranges::count(AdRules().adAppOpen.define, moment) > 0;
}

/// Whether the player has started the game often enough to be shown app-open ads.
inline bool HasLoginsForAppOpen() {
  return UserSaveData::Ins()->playTime.loginAmount + 1 > AdRules().adAppOpen.loginTimes;
}

}  // namespace game
