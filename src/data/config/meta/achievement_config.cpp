/*
 * Reads the achievements from JSON and answers questions about them by fish name. Each query goes
 * through GetAchievement, where the first match counts, so an unknown fish gives null, false or 0.
 */
#include "data/config/meta/achievement_config.h"

namespace game {

void FromJson(const engine::Json& json, AchievementConfigData& achievement) {
  const FishConfig& fish = *json["fish"].As<FishConfig*>();
  // Derived values go in before ReadFields, so that those written in the file replace them.
  achievement.avatar = fish.avatarSpr;
  achievement.nameAchievementLocalize = "achievements." + fish.nameFish;
  achievement.contentAchievementLocalize = "achievements." + fish.nameFish + "_goal";
  ReadFields(json, achievement);
}

void FromJson(const engine::Json& json, AchievementConfigData::MilestoneData& milestone) {
  // An object is read by its field names, while the short form [50, 10] means score 50 and reward
  // 10 and leaves rewardDefine at GOLD.
  if (json.IsObject()) return ReadFields(json, milestone);
  const auto pair = json.As<std::vector<int>>();
  if (pair.size() != 2) json.Fail("must be [score, gold]");
  milestone = {.score = pair[0], .reward = pair[1]};
}

bool AchievementConfig::ExistAchievement(std::string_view nameFish) const {
  return !nameFish.empty() && GetAchievement(nameFish);
}

const AchievementConfigData* AchievementConfig::GetAchievement(std::string_view nameFish) const {
  return FindRecord(data, &AchievementConfigData::NameFish, nameFish);
}

int AchievementConfig::TotalMilestone(std::string_view nameFish) const {
  const AchievementConfigData* achievement = GetAchievement(nameFish);
  return achievement ? static_cast<int>(achievement->milestones.size()) : 0;
}

int AchievementConfig::MilestoneOpened(std::string_view nameFish, int progress) const {
  const AchievementConfigData* achievement = GetAchievement(nameFish);
  if (!achievement) return 0;
  int reached = 0;
  int threshold = 0;
  for (const auto& milestone : achievement->milestones) {
    // Scores are increments: 10, 20 and 30 give thresholds 10, 30 and 60, so a progress of 35
    // reaches 2.
    threshold += milestone.score;
    if (progress < threshold) break;
    ++reached;
  }
  return reached;
}

}  // namespace game
