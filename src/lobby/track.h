#pragma once

#include "data/database.h"

namespace game {

/// Sends an event whose only values are the play time, the level and the gold.
inline void TrackPlayer(AnalyticsEventDefine define) { Database::Tracking(define, AnalyticsValues::Player()); }

}  // namespace game
