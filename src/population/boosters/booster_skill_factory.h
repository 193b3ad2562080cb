#pragma once

#include <memory>
#include <string>

#include "population/boosters/booster_define.h"
#include "population/boosters/booster_skill.h"

namespace game::BoosterSkillFactory {

/// A new skill; null for `None`.
std::unique_ptr<IBoosterSkill> GetBoosterSkill(BoosterDefine type);
/// Empty for the kinds that are not reported.
std::string GetNameAnalytic(BoosterDefine type);

}  // namespace game::BoosterSkillFactory
