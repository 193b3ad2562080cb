/*
 * Decides which skills are shown, from the player's level in the save, and lays remote numbers
 * over the configured skills.
 */
#include "data/config/boosters/skill_config.h"

#include "data/config/record_fields.h"
#include "data/save/user_save_data.h"

namespace game {

bool SkillConfigData::IsShow() const { return UserSaveData::Ins()->curLevel >= levelAppear; }

// A skill that is not configured counts as hidden.
bool SkillConfig::IsShowSkill(SkillType skillType) const {
  const SkillConfigData* skill = Find(skillType);
  return skill && skill->IsShow();
}

void SkillConfig::Patch(const SkillRemoteConfig& remote) {
  for (SkillConfigData patch : remote.skillConfig) {
    SkillConfigData* skill = FindRecord(skillConfig, &SkillConfigData::skillType, patch.skillType);
    if (!skill) continue;
    // The whole record is overwritten next, so the icon has to move into the patch first.
    patch.iconSpr = skill->iconSpr;
    *skill = std::move(patch);
  }
}

const SkillConfigData* SkillConfig::Find(SkillType skillType) const {
  return FindRecord(skillConfig, &SkillConfigData::skillType, skillType);
}

}  // namespace game
