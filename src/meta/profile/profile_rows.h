#pragma once

#include <functional>

#include "data/save/leaderboard_save_data.h"

namespace game::ProfileRows {

/// Writes the profile into the player's rows of the league: the copy kept as the player's own, and the row in the
/// table that belongs to the player. That row is found by its mark, not by the stored rank, which may be out of date
/// and would then overwrite an opponent.
inline void Copy(const std::function<void(LeaderboardAnimScrollerData&)>& write) {
  LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  write(league.userLeagueData);
  for (LeaderboardAnimScrollerData& row : league.leaderboardData) {
    if (row.isMainUser) write(row);
  }
}

}  // namespace game::ProfileRows
