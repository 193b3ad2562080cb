#pragma once

#include <string>
#include <vector>

#include "foundation/singleton_scriptable_object.h"

namespace game {

enum class SkillType { SpeedBoost = 0, Suck = 1, Jump = 2 };

struct SkillConfigData {
  SkillType skillType = SkillType::SpeedBoost;
  std::string iconSpr;
  float valueBoost = 1;
  float duration = 1;   // seconds
  float countdown = 1;  // the cooldown, in seconds
  int levelAppear = 1;

  /// Whether the player has reached `levelAppear`.
  bool IsShow() const;

  void Fields(auto& field) {
    field("skillType", skillType);
    field("iconSpr", iconSpr);
    field("valueBoost", valueBoost);
    field("duration", duration);
    field("countdown", countdown);
    field("levelAppear", levelAppear);
  }
};

/// The remote value "SkillFishConfig".
struct SkillRemoteConfig {
  std::vector<SkillConfigData> skillConfig;

  void Fields(auto& field) { field("skillConfig", skillConfig); }
};

/// The player fish's own skills: dash, suck and jump.
struct SkillConfig : SingletonScriptableObject<SkillConfig> {
  std::vector<SkillConfigData> skillConfig;

  /// Null for a skill that is not configured.
  const SkillConfigData* SpeedBoostConfig() const { return Find(SkillType::SpeedBoost); }
  const SkillConfigData* SuckConfig() const { return Find(SkillType::Suck); }
  const SkillConfigData* JumpConfig() const { return Find(SkillType::Jump); }

  bool IsShowSkill(SkillType skillType) const;
  bool IsShowSpeedBoost() const { return IsShowSkill(SkillType::SpeedBoost); }
  bool IsShowSuck() const { return IsShowSkill(SkillType::Suck); }

  /// Takes the remote numbers for the skills that are configured here; icons stay.
  void Patch(const SkillRemoteConfig& remote);

  void Fields(auto& field) { field("skillConfig", skillConfig); }

 private:
  const SkillConfigData* Find(SkillType skillType) const;
};

}  // namespace game
