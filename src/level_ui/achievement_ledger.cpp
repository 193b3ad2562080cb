/*
 * Sums a level report's fish by name and passes on to the inventory just what was added since the
 * previous report.
 */
#include "level_ui/achievement_ledger.h"

#include "data/save/user_save_data.h"
#include "level/score/level_report.h"

namespace game {

void AchievementLedger::Report(const LevelReport& report) {
  std::map<std::string, int> eaten;
  for (const auto& row : report.menuReports) {
    for (std::size_t i = 0; i < row.fishCount.size(); ++i) eaten[row.nameFish[i]] += row.fishCount[i];
  }
  for (const auto& [name, count] : eaten) {
    // With 5 already reported and 8 now, exchange stores 8 and 3 goes on; a new name starts from
    // 0.
    UserSaveData::Ins()->inventory.UpdateFishAchivement(name, count - std::exchange(reported[name], count));
  }
}

}  // namespace game
