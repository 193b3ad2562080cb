#pragma once

#include <map>
#include <string>

namespace game {

class LevelReport;

/// Carries the fish eaten in a level over to the saved achievements. The report's counts only ever grow, through
/// losses and restarts, so this remembers how much of each it has passed on. Owned by the UIIngame.
class AchievementLedger {
 public:
  void Report(const LevelReport& report);

 private:
  std::map<std::string, int> reported;  // by fish name
};

}  // namespace game
