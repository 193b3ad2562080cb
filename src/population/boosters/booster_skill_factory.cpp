/*
 * Turns a booster kind into its skill object or its analytic name. One constant table pairs a kind
 * with a maker function and a name, and both public functions go through the same linear search
 * over it, so they agree on which kinds exist. A kind without a row yields a null skill and an
 * empty name.
 */
#include "population/boosters/booster_skill_factory.h"

#include <algorithm>

#include "population/boosters/skills/companion_skills.h"
#include "population/boosters/skills/first_fury.h"
#include "population/boosters/skills/instant_skills.h"
#include "population/boosters/skills/starfish_skills.h"

namespace game::BoosterSkillFactory {
namespace {

struct Row {
  BoosterDefine type;
  std::unique_ptr<IBoosterSkill> (*make)();
  const char* nameAnalytic;
};

// Gives the skill classes plain functions of one signature, whose addresses can sit in the
// constant table.
template <class Skill>
std::unique_ptr<IBoosterSkill> Make() {
  return std::make_unique<Skill>();
}

constexpr Row kRows[] = {
    {BoosterDefine::Starfish, Make<B_Starfish>, "star_fish"},
    {BoosterDefine::Speed_Boost, Make<B_Speed>, "speed_swim"},
    {BoosterDefine::Shrink, Make<B_Shrink>, "mushroom"},
    {BoosterDefine::Lightbulb, Make<B_Lightbulb>, ""},
    {BoosterDefine::Lightbean, Make<B_Lightbean>, ""},
    {BoosterDefine::First_Fury, Make<B_FirstFury>, "piranha"},
    {BoosterDefine::Shield_Fish, Make<B_ShieldFish>, "guardian"},
    {BoosterDefine::Extra_Life, Make<B_ExtraLife>, "extra_life"},
    {BoosterDefine::Frenzy_Bonus, Make<B_FrenzyBonus>, "fury_up"},
    {BoosterDefine::Stun, Make<B_Stun>, "flash_bomb"},
    {BoosterDefine::Time_Bonus, Make<B_TimeBonus>, ""},
    {BoosterDefine::Loony_Lure, Make<B_LoonyLure>, "lure"},
    {BoosterDefine::Starfish_Mermaid, Make<B_Starfish_Mermaid>, "star_fish"},
};

const Row* FindRow(BoosterDefine type) {
  const auto* row = std::ranges::find(kRows, type, &Row::type);
  // Turns the end iterator into null, so that callers need just one test.
  return row == std::end(kRows) ? nullptr : row;
}

}  // namespace

std::unique_ptr<IBoosterSkill> GetBoosterSkill(BoosterDefine type) {
  const Row* row = FindRow(type);
  if (!row) return nullptr;
  auto skill = row->make();
  // The name comes from the row and not from the class: Starfish and Starfish_Mermaid are
  // different skills, but both carry star_fish.
  skill->SetNameAnalytic(row->nameAnalytic);
  return skill;
}

std::string GetNameAnalytic(BoosterDefine type) {
  const Row* row = FindRow(type);
  return row ? row->nameAnalytic : "";
}

}  // namespace game::BoosterSkillFactory
