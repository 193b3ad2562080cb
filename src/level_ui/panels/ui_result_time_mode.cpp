#include "level_ui/panels/ui_result_time_mode.h"

#include <string>

#include "data/database.h"
#include "foundation/ext/date_time_ext.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/in_game_define.h"
#include "level_ui/growth/ui_menu_growth_time_mode.h"
#include "level_ui/panels/report_object.h"

namespace game {

void UIResultTimeMode::Enable() {
  const std::int64_t seconds = uIMenuGrowthTimeMode->TimeExtent();
  const std::int64_t bonus = seconds * Database::globalConfig()->multipleTimeBonus;
  timeReminingTxt->SetText(DateTimeExt::ToStringTime_M_S(seconds));
  // Plain digits, unlike the score above them, which keeps its thousands separators.
  bonusScoreTxt->SetText(std::to_string(bonus));
  totalScoreTxt->SetText(std::to_string(bonus + gameController->report.TotalScore()));
  ShowCatches();
}

void UIResultTimeMode::ShowCatches() {
  // Only the fish of the stages that the player finished, and of the first in any case.
  const int level = gameController->mainCharacter->Level();
  const int biggest = level > InGameDefine::MCLevel ? level - 2 : level;
  const auto& entries = gameController->report.menuReports;
  for (std::size_t k = 0; k < std::min(entries.size(), reports.size()); ++k) {
    const LevelReport::MenuReport& entry = entries[k];
    ReportObject& row = *reports[k];
    const bool isStarfish = ReportObject::IsStarfish(entry);
    if (entry.levelFish > biggest || (isStarfish && entry.count == 0)) {
      row.GetObject().SetActive(false);
    } else if (entry.isActive) {
      // A row without a planned number (no limit on its spawns) has nothing to count against.
      const bool isCounted = !isStarfish && entry.maxInScene > 0;
      row.ActivePerfect(isCounted && entry.count == entry.maxInScene);
      if (isCounted) row.UpdateAmountTimeMode();
    }
  }
}

}  // namespace game
