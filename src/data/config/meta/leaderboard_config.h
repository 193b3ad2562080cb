#pragma once

#include <string>
#include <vector>

#include "foundation/localize_object.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

enum class LeagueTier { Bronze = 0, Silver = 1, Gold = 2, Platinum = 3, Champion = 4 };

struct LeagueConfigData {
  LeagueTier tier{};
  LocalizeObject tierDisplayName;
  int totalPlayer = 2;         // rows of its table, the player's included
  int totalPlayerDisplay = 0;  // the head count that the screens claim
  int minScore = 0;
  int maxScore = 0;  // excluded

  bool Contains(int score) const { return score >= minScore && score < maxScore; }

  void Fields(auto& field) {
    field("tier", tier);
    field("tierDisplayName", tierDisplayName);
    field("totalPlayer", totalPlayer);
    field("totalPlayerDisplay", totalPlayerDisplay);
    field("minScore", minScore);
    field("maxScore", maxScore);
  }
};

/// The leagues, lowest first.
struct LeaderboardConfig : SingletonScriptableObject<LeaderboardConfig> {
  std::vector<LeagueConfigData> data;

  const LeagueConfigData* GetLeagueConfig(LeagueTier tier) const;
  int GetTotalPlayer() const;
  int GetTotalPlayerDisplay() const;
  /// The rows of all leagues above `tier`.
  int GetTotalPlayerToTier(LeagueTier tier) const;
  /// 999, 1.5K, 2.0M.
  static std::string ConvertAbbreviatedFormat(int num);

  void Fields(auto& field) { field("data", data); }
};

namespace CsvType {

struct NameLeague {
  std::string Name;
  LeagueTier Tier{};
};

}  // namespace CsvType

/// The names of each league's simulated players. Owned by the Database.
struct NameLeagueConfig {
  std::vector<CsvType::NameLeague> data;

  std::vector<CsvType::NameLeague> GetNameLeagueWithTier(LeagueTier tier) const;
  /// Appends to `firstNameList`.
  void GetNameDataWithTier(LeagueTier tier, std::vector<std::string>& firstNameList) const;
};

/// In JSON it is a list of names for each tier.
void FromJson(const engine::Json& json, NameLeagueConfig& config);

}  // namespace game
