#include "data/save/leaderboard_save_data.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/lenient_read.h"
#include "data/save/local_save_data.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

using Row = LeaderboardAnimScrollerData;

int LiveScore() { return UserSaveData::Ins()->userInfo.starfishCollected; }

const LeagueConfigData& League(LeagueTier tier) {
  const LeagueConfigData* league = Database::leaderboardConfig()->GetLeagueConfig(tier);
  if (!league) throw std::out_of_range(fmt::format("There is no league of tier {}", static_cast<int>(tier)));
  return *league;
}

/// Whether the table was made for the league as it is configured now, and nobody has passed its leader.
bool Fits(const std::vector<Row>& table, const LeagueConfigData& league) {
  return std::ssize(table) == league.totalPlayer && table.front().score == league.maxScore - 1;
}

Row PlayerRow() {
  const UserInfo& info = UserSaveData::Ins()->userInfo;
  return {.score = info.starfishCollected,
          .isMainUser = true,
          .userName = info.userName,
          .idAvatar = info.idAvatar,
          .idFrame = info.idFrame};
}

/// Draws one opponent. Its name is taken out of `unused`, so that no two rows share a name while the tier has names
/// enough; `names` fills it again once all are taken.
Row DrawOpponent(const LeagueConfigData& league, const std::vector<std::string>& names,
                 std::vector<std::string>& unused) {
  const UserProfileConfig& profile = *Database::userProfileConfig();
  Row row;
  if (unused.empty()) unused = names;
  row.userName = unused.empty() ? std::string() : ListExt::PopRandom(unused);
  row.score = Random::Range(league.minScore, league.maxScore);
  row.idAvatar = Random::Range(0, static_cast<int>(profile.avatarData.size()));
  row.idFrame = Random::Range(0, static_cast<int>(profile.frameData.size()));
  return row;
}

}  // namespace

LeaderboardSaveData* LeaderboardSaveData::Ins() { return LocalSaveData::LoadData<LeaderboardSaveData>(); }

void LeaderboardSaveData::GetNewLeaderboardData() {
  const LeagueConfigData& league = League(userLeagueTier);
  std::vector<std::string> names;
  Database::Ins()->nameLeagueConfig.GetNameDataWithTier(userLeagueTier, names);

  // The player's own name is left to the player's row, unless the tier has no other.
  const std::string& own = UserSaveData::Ins()->userInfo.userName;
  if (std::ranges::any_of(names, [&own](const std::string& name) { return name != own; })) std::erase(names, own);
  std::vector<std::string> unused;
  ListExt::Fill(leaderboardData, std::max(league.totalPlayer - 1, 1),
                [&] { return DrawOpponent(league, names, unused); });
  leaderboardData.front().score = league.maxScore - 1;  // to overtake the leader is to leave the league's range
  leaderboardData.push_back(PlayerRow());
  SortLeaderboard();
  userLeagueData = ListExt::Find(leaderboardData, &Row::isMainUser);
  ForceSave();
}

void LeaderboardSaveData::SortLeaderboard() {
  ListExt::SortDesc(leaderboardData, &Row::score);
  ListExt::ForEach(leaderboardData, [](Row& row, int index) { row.rank = index + 1; });
}

// A tie ranks behind, and so does the player's own row while the score is unchanged.
bool LeaderboardSaveData::CheckRankUp() const {
  const auto ahead =
      std::ranges::count_if(leaderboardData, [live = LiveScore()](const Row& row) { return row.score >= live; });
  return ahead + 1 < userLeagueData.rank;
}

bool LeaderboardSaveData::IsMaxLeague() const {
  return std::ranges::none_of(Database::leaderboardConfig()->data,
                              [this](const LeagueConfigData& league) { return league.Contains(userLeagueData.score); });
}

LeagueTier LeaderboardSaveData::IdentifyLeague(int starfish) {
  const auto& leagues = Database::leaderboardConfig()->data;
  const auto found =
      std::ranges::find_if(leagues, [starfish](const auto& league) { return league.Contains(starfish); });
  return found != leagues.end() ? found->tier : ListExt::MaxBy(leagues, &LeagueConfigData::maxScore).tier;
}

void LeaderboardSaveData::ForceSave() const { LocalSaveData::SaveData(*this); }

bool LeaderboardSaveData::Read(const Json& stored) { return ReadLeniently(stored, *this); }
std::string LeaderboardSaveData::Write() const { return engine::JsonWriter::ToText(*this); }

void LeaderboardSaveData::Load() {
  // What the lobby has still to show starts from the old league and its table: a promotion, or starfish that the
  // board has not counted yet, whose climb may end in one. A table made for the live score would move a player who
  // quit straight after such a level up a league without the count, the climb or the promotion.
  // Without a table there is nothing to count on, and a new one starts at the live score.
  const bool isKnownLeague = Database::leaderboardConfig()->GetLeagueConfig(userLeagueTier);
  const bool awaitsPromotion = UserSaveData::Ins()->isShowNewLeague && isKnownLeague;
  const bool awaitsCount = LiveScore() > userLeagueData.score && isKnownLeague;
  const LeagueTier tier = awaitsPromotion ? userLeagueTier : IdentifyLeague(LiveScore());
  const bool holdsPlayer = ListExt::HaveAny(leaderboardData, &Row::isMainUser) && userLeagueData.rank >= 1 &&
                           userLeagueData.rank <= std::ssize(leaderboardData);
  if (holdsPlayer &&
      (awaitsPromotion || awaitsCount || (tier == userLeagueTier && Fits(leaderboardData, League(tier))))) {
    return;
  }
  userLeagueTier = tier;
  GetNewLeaderboardData();
}

}  // namespace game
