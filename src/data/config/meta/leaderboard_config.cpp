/*
 * Answers questions about the leagues and their head counts, shortens numbers for display, and
 * reads and selects the names of simulated players. The names are kept in one flat list whose rows
 * carry their tier, so they are filtered for each request.
 */
#include "data/config/meta/leaderboard_config.h"

#include "data/config/record_fields.h"
#include "foundation/ext/list_ext.h"

namespace game {

const LeagueConfigData* LeaderboardConfig::GetLeagueConfig(LeagueTier tier) const {
  return FindRecord(data, &LeagueConfigData::tier, tier);
}

int LeaderboardConfig::GetTotalPlayer() const { return SumOf(data, &LeagueConfigData::totalPlayer); }
int LeaderboardConfig::GetTotalPlayerDisplay() const { return SumOf(data, &LeagueConfigData::totalPlayerDisplay); }

int LeaderboardConfig::GetTotalPlayerToTier(LeagueTier tier) const {
  int total = 0;
  // Walks down from the highest league and stops before `tier`: with 30, 20 and 10 rows from
  // lowest to highest, the lowest tier gives 30. This relies on the list's order, and a tier that
  // isn't listed gives the sum of all.
  for (auto league = data.rbegin(); league != data.rend() && league->tier != tier; ++league)
    total += league->totalPlayer;
  return total;
}

std::string LeaderboardConfig::ConvertAbbreviatedFormat(int num) {
  constexpr int kThousand = 1000;
  constexpr int kMillion = kThousand * kThousand;
  if (num < kThousand) return std::to_string(num);
  const bool isMillions = num >= kMillion;
  // Whole tenths, since printing a double would round a half to even.
  const int tenth = (isMillions ? kMillion : kThousand) / 10;
  // Adding half a tenth rounds halves up: 1250 becomes 1300 / 100 = 13, printed as 1.3K. The sum
  // is 64-bit because it could overflow an int near its maximum.
  const std::int64_t tenths = (std::int64_t{num} + tenth / 2) / tenth;
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, isMillions ? 'M' : 'K');
}

std::vector<CsvType::NameLeague> NameLeagueConfig::GetNameLeagueWithTier(LeagueTier tier) const {
  return ListExt::FindAll(data, [tier](const CsvType::NameLeague& row) { return row.Tier == tier; });
}

void NameLeagueConfig::GetNameDataWithTier(LeagueTier tier, std::vector<std::string>& firstNameList) const {
  // The rows are copies, so moving their names out leaves `data` intact.
  for (CsvType::NameLeague& row : GetNameLeagueWithTier(tier)) firstNameList.push_back(std::move(row.Name));
}

void FromJson(const engine::Json& json, NameLeagueConfig& config) {
  for (const auto& [tier, tierName] : engine::EnumMembers<LeagueTier>()) {
    for (const engine::Json& name : json[tierName].Items()) config.data.push_back({name.As<std::string>(), tier});
  }
}

}  // namespace game
