/*
 * Turns the events of a running level into tallies. Setup has to come first: it fills the growth
 * rows by fixed position, appends rows for entries kept off the growth bar, and builds a second
 * list with a row for each configured fish; a second call would append to the same lists. An eaten
 * fish is then counted in at most one row of each list, and only the second list announces
 * milestones. Positive scores are multiplied by the frenzy level, and the player's X2 state
 * doubles scores, gold and fish other than starfish alike.
 */
#include "level/score/level_report.h"

#include <algorithm>

#include "data/config/fish/enemy_config.h"
#include "data/config/meta/achievement_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "level/fish/main_character.h"
#include "level/game_event.h"
#include "level/score/frenzy_text_controller.h"
#include "level_ui/ui_achievement_popup_notify.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

// The growth rows that stand before the set-up.
constexpr std::size_t kSmallRow = 0;
constexpr std::size_t kSecondSmallRow = 1;
constexpr std::size_t kMediumRow = 2;
constexpr std::size_t kLargeRow = 3;
constexpr std::size_t kStarfishRow = 4;

// The enemy levels that the growth rows count.
constexpr int kSmallLevel = 1;
constexpr int kMediumLevel = 3;
constexpr int kLargeLevel = 5;

// Waves 0, 1 and 2 are added up for the planned count.
constexpr int kWaves = 3;

// Null configs are skipped, so the result can be shorter than `fishConfigs`. It is empty when no
// fish is set, which is how Entries drops such an entry.
std::vector<std::string> NamesOf(const EnemyConfig& entry) {
  std::vector<std::string> names;
  for (const FishConfig* fish : entry.fishConfigs) {
    if (fish != nullptr) names.push_back(fish->nameFish);
  }
  return names;
}

std::string AvatarOf(const EnemyConfig& entry) {
  for (const FishConfig* fish : entry.fishConfigs) {
    if (fish != nullptr) return fish->avatarSpr;
  }
  return {};
}

/// The entries that the growth bar shows, or leaves off, with at least one fish.
std::vector<const EnemyConfig*> Entries(const std::vector<EnemyConfigGroup>& enemies, std::size_t group, bool ignored) {
  std::vector<const EnemyConfig*> entries;
  // A level with fewer than three groups gets an empty list here, and Setup then leaves the rows
  // of that size inactive.
  if (group >= enemies.size()) return entries;
  for (const EnemyConfig& entry : enemies[group].fishes) {
    // The pointers lead into the caller's `enemies` and hold only while that vector stays
    // unchanged; Setup uses them at once and keeps none.
    if (entry.ignoreMenuGrowth == ignored && !NamesOf(entry).empty()) entries.push_back(&entry);
  }
  return entries;
}

int PlannedInScene(const EnemyConfig& entry) {
  int planned = 0;
  // A negative maximum counts as zero: waves of 4, -1 and 2 give 6, not 5.
  for (int wave = 0; wave < kWaves; ++wave) planned += std::max(entry.MaxInWave(wave), 0);
  return planned;
}

}  // namespace

// The rows

void LevelReport::MenuReport::SetUp(std::string avatar, const std::vector<std::string>& nFish, int level,
                                    Ref<UIIngame> interface, int planned) {
  uiIG = interface;
  avatarSpr = std::move(avatar);
  count = 0;
  levelFish = level;
  // AddFishReport passes over growth rows without this flag, so the fixed rows that Setup did not
  // fill never count.
  isActive = true;
  maxInScene = planned;
  const AchievementConfig& achievements = *Database::achievementConfig();
  // Each name adds one element to all five parallel lists, with null or zero where there is no
  // achievement, so one index serves them all.
  for (const std::string& name : nFish) {
    nameFish.push_back(name);
    const AchievementConfigData* achievement = achievements.GetAchievement(name);
    int progress = 0;
    if (achievement != nullptr) {
      int claimed = 0;
      bool isDirty = false;
      progress = UserSaveData::Ins()->inventory.ProgressFishAchivement(name, claimed, isDirty);
    }
    achievementData.push_back(achievement);
    saveProgress.push_back(progress);
    // Milestones that the saved progress has already passed are noted as announced, so only those
    // crossed during the level pop up.
    saveMilestone.push_back(MilestoneOpened(achievement, progress));
    fishCount.push_back(0);
  }
}

void LevelReport::MenuReport::IncreaseCount(const std::string& nFish, int step, bool isUpdateAchieve) {
  // The row's total rises before the name is looked up, so a name that the row doesn't hold still
  // adds to `count` but to none of the lists.
  count += step;
  const auto found = std::ranges::find(nameFish, nFish);
  if (found == nameFish.end()) return;
  const auto idx = static_cast<std::size_t>(found - nameFish.begin());
  fishCount[idx] += step;
  saveProgress[idx] += step;
  const int opened = MilestoneOpened(idx, saveProgress[idx]);
  // A silent row stops here: its progress has moved on, but `saveMilestone` keeps its old value.
  if (isUpdateAchieve || achievementData[idx] == nullptr) return;
  // One step can cross several milestones. Only the highest is shown, and it is noted even when
  // there is no popup to show it, so it isn't announced later.
  if (saveMilestone[idx] < opened) {
    if (uiIG && uiIG->achievementPopupNotify) uiIG->achievementPopupNotify->Show(achievementData[idx], opened);
    saveMilestone[idx] = opened;
  }
}

// Milestone scores are increments, not totals: 10, 20 and 30 give thresholds of 10, 30 and 60, so
// a progress of 35 has opened two. Reaching a threshold exactly opens it.
int LevelReport::MenuReport::MilestoneOpened(const AchievementConfigData* data, int progress) {
  if (data == nullptr) return 0;
  int opened = 0;
  int threshold = 0;
  for (const auto& milestone : data->milestones) {
    threshold += milestone.score;
    if (progress < threshold) break;
    ++opened;
  }
  return opened;
}

// The report

void LevelReport::Setup(Ref<UIIngame> interface, Ref<MainCharacter> player,
                        const std::vector<EnemyConfigGroup>& enemies, bool isActiveStarfish, bool isTimed) {
  uiIngame = interface;
  mc = player;

  // Only the first two shown entries of the small group get a growth row; further ones are counted
  // in `allFishMenu` alone.
  const auto small = Entries(enemies, 0, false);
  if (!small.empty()) SetUpRow(menuReports[kSmallRow], *small[0], kSmallLevel, isTimed);
  if (small.size() > 1) SetUpRow(menuReports[kSecondSmallRow], *small[1], kSmallLevel, isTimed);
  if (const auto medium = Entries(enemies, 1, false); !medium.empty()) {
    SetUpRow(menuReports[kMediumRow], *medium[0], kMediumLevel, isTimed);
  }
  if (const auto large = Entries(enemies, 2, false); !large.empty()) {
    SetUpRow(menuReports[kLargeRow], *large[0], kLargeLevel, isTimed);
  }
  if (isActiveStarfish) menuReports[kStarfishRow].SetUp({}, {kStarfish}, 0, uiIngame);

  // These rows land behind the five fixed ones, whose indices must not shift. Their planned count
  // stays 0 even in a timed level.
  for (const EnemyConfig* entry : Entries(enemies, 0, true)) {
    SetUpRow(menuReports.emplace_back(), *entry, kSmallLevel, false);
  }
  // No entry is filtered out here. A fish listed twice gets two rows, of which AddFishReport finds
  // the first.
  for (const EnemyConfigGroup& group : enemies) {
    for (const EnemyConfig& entry : group.fishes) {
      for (const FishConfig* fish : entry.fishConfigs) {
        if (fish != nullptr) allFishMenu.emplace_back().SetUp(fish->avatarSpr, {fish->nameFish}, 0, uiIngame);
      }
    }
  }
  allFishMenu.emplace_back().SetUp({}, {kStarfish}, 0, uiIngame);
}

void LevelReport::SetUpRow(MenuReport& row, const EnemyConfig& entry, int level, bool countsPlanned) {
  row.SetUp(AvatarOf(entry), NamesOf(entry), level, uiIngame, countsPlanned ? PlannedInScene(entry) : 0);
}

void LevelReport::Restart() {
  // Going through the setter raises the score event, at a moment when gold and fish counts still
  // have their old values.
  SetTotalScore(0);
  totalGold = 0;
  for (auto* rows : {&menuReports, &allFishMenu}) {
    for (MenuReport& row : *rows) row.MenuRestart();
  }
  // The names stay with a count of zero, so they keep their place in the analytics text.
  for (auto& counter : analyticsReport) counter.second = 0;
}

void LevelReport::SetTotalScore(int value) {
  totalScore = std::max(0, value);
  GameEvent::OnUpdateScore();
}

int LevelReport::AddScoreReport(int score) {
  const auto frenzy = FrenzyTextController::Instance();
  // The frenzy steps before its level is read, so a level gained by this very score already
  // multiplies it.
  if (frenzy) frenzy->LevelUpStep();
  int realScore = score;
  // At frenzy level 3 with X2, a score of 10 becomes 3 * 2 * 10 * 2 = 120. A negative score is
  // added as it is; the total stops at zero, but the returned value is not clamped: -5 on a total
  // of 3 leaves 0 and returns -5.
  if (score > 0) {
    const int frenzyLevel = frenzy ? frenzy->totalFrenzyLevel : 1;
    realScore = frenzyLevel * 2 * score * (mc && mc->IsX2Fish() ? 2 : 1);
  }
  SetTotalScore(totalScore + realScore);
  return realScore;
}

void LevelReport::AddGoldReport(int gold) { totalGold += gold * 2 * (mc && mc->IsX2Fish() ? 2 : 1); }

void LevelReport::AddFishReport(int levelFish, const std::string& nameFish) {
  // A starfish counts as 1 and is never doubled; another fish counts as 2, or 4 with X2.
  const int step = nameFish == kStarfish ? 1 : (mc && mc->IsX2Fish() ? 4 : 2);
  const auto holds = [&nameFish](const MenuReport& row) {
    return std::ranges::find(row.nameFish, nameFish) != row.nameFish.end();
  };
  // Level and name must both match, so a fish reported at a level other than its row's is missing
  // from the growth count.
  const auto growthRow = std::ranges::find_if(
      menuReports, [&](const MenuReport& row) { return row.isActive && row.levelFish == levelFish && holds(row); });
  // The growth row is told to stay silent because the row in `allFishMenu` announces the same
  // milestone; otherwise the popup would show twice.
  if (growthRow != menuReports.end()) growthRow->IncreaseCount(nameFish, step, true);
  const auto fishRow = std::ranges::find_if(allFishMenu, holds);
  if (fishRow != allFishMenu.end()) fishRow->IncreaseCount(nameFish, step, false);
}

void LevelReport::FrenzyBonusBooster() {
  if (const auto frenzy = FrenzyTextController::Instance()) frenzy->FrenzyBonusBooster();
  if (uiIngame) uiIngame->UpdateFrenzyBonus();
}

void LevelReport::AddAnalyticsReport(const std::string& name, int val) {
  if (name.empty()) return;
  // A linear search over a vector keeps the names in the order of their first use, which the
  // report text promises.
  const auto found = std::ranges::find(analyticsReport, name, &std::pair<std::string, int>::first);
  if (found != analyticsReport.end()) {
    found->second += val;
  } else {
    analyticsReport.emplace_back(name, val);
  }
}

const BadgeAchieveConfigData* LevelReport::GetBadge() const {
  // The last reached in order of score; of equal scores, the last listed.
  const BadgeAchieveConfigData* reached = nullptr;
  for (const auto& badge : badges) {
    // The list needs no sorting: with badges at 300, 100 and 300 and a score of 350, the third is
    // returned. The pointer leads into `badges` and holds only while that list is unchanged.
    if (badge.score <= totalScore && (reached == nullptr || badge.score >= reached->score)) reached = &badge;
  }
  return reached;
}

std::string LevelReport::GetAnalyticReport() const {
  std::string text;
  for (std::size_t i = 0; i < analyticsReport.size(); ++i) {
    if (i > 0) text += '/';
    text += fmt::format("{0}:{1}", analyticsReport[i].first, analyticsReport[i].second);
  }
  Log::Info("report: {}", text);
  return text;
}

}  // namespace game
