#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/config/currency_define.h"
#include "data/config/fish/fish_config.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

/// The achievement for eating one kind of fish.
struct AchievementConfigData {
  struct MilestoneData {
    int score = 0;  // fish to eat, on top of the milestones before
    CurrencyDefine rewardDefine = CurrencyDefine::GOLD;
    int reward = 0;

    void Fields(auto& field) {
      field("score", score);
      field("rewardDefine", rewardDefine);
      field("reward", reward);
    }
  };

  std::string avatar;  // sprite name
  FishConfig* fish = nullptr;
  std::vector<MilestoneData> milestones;
  std::string nameAchievement;
  std::string nameAchievementLocalize;
  std::string contentAchievement;
  std::string contentAchievementLocalize;

  const std::string& NameFish() const { return fish->nameFish; }
  std::string NameAchievement() const { return LocalizedOr(nameAchievementLocalize, nameAchievement); }
  /// Holds "%d" where the number of fish goes.
  std::string ContentAchievement() const { return LocalizedOr(contentAchievementLocalize, contentAchievement); }

  void Fields(auto& field) {
    field("avatar", avatar);
    field("fish", fish);
    field("milestones", milestones);
    field("nameAchievement", nameAchievement);
    field("nameAchievementLocalize", nameAchievementLocalize);
    field("contentAchievement", contentAchievement);
    field("contentAchievementLocalize", contentAchievementLocalize);
  }
};

/// The picture and the texts' keys follow from the fish, and a milestone is written as [score, gold].
void FromJson(const engine::Json& json, AchievementConfigData& achievement);
void FromJson(const engine::Json& json, AchievementConfigData::MilestoneData& milestone);

/// All achievements. The player's progress is in the UserInventory.
struct AchievementConfig : SingletonScriptableObject<AchievementConfig> {
  std::vector<AchievementConfigData> data;

  bool ExistAchievement(std::string_view nameFish) const;
  const AchievementConfigData* GetAchievement(std::string_view nameFish) const;
  int TotalMilestone(std::string_view nameFish) const;
  /// How many milestones that many eaten fish reach.
  int MilestoneOpened(std::string_view nameFish, int progress) const;

  void Fields(auto& field) { field("data", data); }
};

}  // namespace game
