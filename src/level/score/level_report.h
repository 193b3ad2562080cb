#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/config/levels/badge_config.h"
#include "foundation/prelude.h"

namespace game {

class MainCharacter;
class UIIngame;
struct AchievementConfigData;
struct EnemyConfig;
struct EnemyConfigGroup;

/// What the player has achieved in the running level: score, gold, fish eaten and analytics' counters. The level
/// controller owns it, and the result panels read it.
class LevelReport : public Entity {
 public:
  /// What starfish are reported as, with a level of 0.
  static constexpr char kStarfish[] = "Starfish";

  /// A row that counts one or more kinds of fish. The lists run parallel to `nameFish`.
  struct MenuReport {
    std::string avatarSpr;  // a sprite's name, or empty
    int count = 0;
    bool isActive = false;
    int levelFish = 0;
    std::vector<std::string> nameFish;
    std::vector<int> saveProgress;   // of the achievement, with this level's fish
    std::vector<int> saveMilestone;  // how many have been announced
    std::vector<int> fishCount;      // in this level, through every restart
    int maxInScene = 0;              // how many a timed level will bring
    Ref<UIIngame> uiIG;
    std::vector<const AchievementConfigData*> achievementData;  // null for a fish without one

    void SetUp(std::string avatar, const std::vector<std::string>& nFish, int level, Ref<UIIngame> interface,
               int planned = 0);
    /// Counts `step` fish. A new milestone is announced unless `isUpdateAchieve` is set.
    void IncreaseCount(const std::string& nFish, int step, bool isUpdateAchieve);
    int Count() const { return count; }
    void MenuRestart() { count = 0; }

    /// How many milestones that progress has passed.
    int MilestoneOpened(std::size_t idx, int progress) const { return MilestoneOpened(achievementData[idx], progress); }
    static int MilestoneOpened(const AchievementConfigData* data, int progress);
  };

  std::string tipWin;
  std::vector<MenuReport> menuReports{5};  // two small, a medium, a large, starfish; then those left off the bar
  std::vector<MenuReport> allFishMenu;     // one for each fish, then starfish
  std::vector<BadgeAchieveConfigData> badges;
  int totalGold = 0;
  int totalScore = 0;  // change it through SetTotalScore

  void Setup(Ref<UIIngame> interface, Ref<MainCharacter> player, const std::vector<EnemyConfigGroup>& enemies,
             bool isActiveStarfish, bool isTimed);
  void Restart();

  int TotalScore() const { return totalScore; }
  void SetTotalScore(int value);
  /// Steps the frenzy, and adds and returns the real score.
  int AddScoreReport(int score);
  void AddGoldReport(int gold);
  void AddFishReport(int levelFish, const std::string& nameFish);
  void FrenzyBonusBooster();
  /// An empty name is ignored.
  void AddAnalyticsReport(const std::string& name, int val);

  /// The best that the score has earned, or null.
  const BadgeAchieveConfigData* GetBadge() const;
  /// "name:count/name:count", in the order in which the names were first added.
  std::string GetAnalyticReport() const;

 private:
  void SetUpRow(MenuReport& row, const EnemyConfig& entry, int level, bool countsPlanned);

  Ref<UIIngame> uiIngame;
  Ref<MainCharacter> mc;
  std::vector<std::pair<std::string, int>> analyticsReport;
};

}  // namespace game
