#pragma once

#include <string>
#include <vector>

#include "data/config/meta/leaderboard_config.h"
#include "data/save/save_data.h"

namespace game {

/// One row of the league's table.
struct LeaderboardAnimScrollerData {
  int score = 0;  // starfish
  int rank = 0;   // from 1
  bool isMainUser = false;
  std::string userName;
  int idAvatar = 0;
  int idFrame = 0;

  void Fields(auto& field) {
    field("score", score);
    field("rank", rank);
    field("isMainUser", isMainUser);
    field("userName", userName);
    field("idAvatar", idAvatar);
    field("idFrame", idFrame);
  }
};

/// The player's league and its table, whose other players are made up on the device. Their scores stay fixed until
/// the table is generated again: on a promotion, or when a loaded one no longer fits the player's score.
class LeaderboardSaveData : public SaveData {
 public:
  static constexpr std::string_view kId = "LeaderboardSaveData";

  /// Never null, and the same for the whole run.
  static LeaderboardSaveData* Ins();

  LeagueTier userLeagueTier = LeagueTier::Bronze;
  LeaderboardAnimScrollerData userLeagueData;                // a copy of the player's row, as of the last rank-up
  std::vector<LeaderboardAnimScrollerData> leaderboardData;  // highest score first

  /// Replaces the table by a new one for `userLeagueTier`, and saves.
  void GetNewLeaderboardData();
  /// Equal scores keep their order. Renumbers the ranks.
  void SortLeaderboard();
  /// Whether the live starfish count would rank better than the stored rank.
  bool CheckRankUp() const;
  /// Whether the stored score lies beyond every league.
  bool IsMaxLeague() const;
  static LeagueTier IdentifyLeague(int starfish);
  void ForceSave() const;

  std::string_view Id() const override { return kId; }
  bool Read(const engine::Json& stored) override;
  std::string Write() const override;
  void Init() override { GetNewLeaderboardData(); }
  void Load() override;

  void Fields(auto& field) {
    field("userLeagueTier", userLeagueTier);
    field("userLeagueData", userLeagueData);
    field("leaderboardData", leaderboardData);
  }
};

}  // namespace game
