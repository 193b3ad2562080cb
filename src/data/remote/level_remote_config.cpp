#include "data/remote/level_remote_config.h"

#include <algorithm>

#include "data/config/boosters/booster_database.h"
#include "data/config/levels/level_search.h"
#include "data/database.h"
#include "data/remote/bounded_reader.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

constexpr std::size_t kMaxGrowthSteps = 3;  // one for each wave
constexpr float kMaxFishInLevel = 1000;     // alive at once; far beyond any level that can be played

float MostFishAlive(const LevelRemoteConfigData& level) {
  float total = 0;
  for (const auto* group : {&level.smallEnemies, &level.mediumEnemies, &level.largeEnemies, &level.superLargeEnemies,
                            &level.bigSizeEnemies}) {
    for (const EnemyRemoteConfig& entry : *group) {
      constexpr auto kAlive = StatFishType::Max_In_Scene;
      total += std::max({0.f, entry.statWave1.GetValueFl(kAlive), entry.statWave2.GetValueFl(kAlive),
                         entry.statWave3.GetValueFl(kAlive)});
    }
  }
  return total;
}

/// A pickup that would come in every frame, take something away, or stop the fish where it swims. A kind without a
/// pickup never comes, whatever its values.
bool IsUnplayable(const BoosterConfigRemoteData& booster) {
  if (!BoosterDatabase::Ins()->GetBooster(booster.boostDefine)) return false;
  // The wait is drawn anywhere between the two ends, whichever is the smaller.
  return std::min(booster.timeCountdown.x, booster.timeCountdown.y) <= 0 || booster.valueBoost < 0 ||
         booster.durationBoost < 0 || (booster.boostDefine == BoosterDefine::Speed_Boost && booster.valueBoost <= 0);
}

/// What makes a well-formed entry one that the rules cannot play; empty when nothing does.
std::string_view ProblemOf(const LevelRemoteConfigData& level) {
  if (engine::EnumName(level.gameMode).empty()) return "gameMode is not a known mode";
  // A clock that starts below zero never runs out, and its time counts against the score.
  if (level.timeLimit < 0) return "timeLimit is below zero";
  if (ListExt::HaveAny(level.boostConfig.boosterConfig, IsUnplayable)) {
    return "boostConfig needs a wait above 0 between pickups, no value below 0 and a speed above 0";
  }
  if (MostFishAlive(level) > kMaxFishInLevel) return "fishStatFl asks for too many fish at once";
  if (!level.mainCharacter) return {};
  const std::vector<float>& steps = level.mainCharacter->expLevelUp;
  if (steps.size() > kMaxGrowthSteps || ListExt::HaveAny(steps, [](float exp) { return exp <= 0; })) {
    return "mainCharacter.expLevelUp must be at most three numbers above 0";
  }
  return {};
}

}  // namespace

LevelRemoteConfigData::LevelRemoteConfigData(const LevelConfigData& packaged)
    : level(packaged.level),
      isHardMode(packaged.isHardMode),
      badgeAchieve(packaged.badgeAchieve),
      smallEnemies(GetGroup(packaged.smallEnemies)),
      mediumEnemies(GetGroup(packaged.mediumEnemies)),
      largeEnemies(GetGroup(packaged.largeEnemies)),
      superLargeEnemies(GetGroup(packaged.superLargeEnemies)),
      bigSizeEnemies(GetGroup(packaged.bigSizeEnemies)),
      gameMode(packaged.gameMode),
      timeLimit(packaged.timeLimit),
      mapConfig(packaged.mapConfig),
      lobbyBG(packaged.lobbyBG),
      tutorialLoading(packaged.tutorialLoading),
      keyTipWin(packaged.keyTipWin) {
  const MainCharacterConfig& main = packaged.mainCharacter;
  mainCharacter =
      MainCharacterRemoteConfig{main.character ? main.character->nameFish : "", main.movementSpeed, main.expLevelUp};
  const auto& boosters = packaged.boostConfig.boosterConfig;
  boostConfig.boosterConfig.assign(boosters.begin(), boosters.end());
}

std::vector<EnemyRemoteConfig> LevelRemoteConfigData::GetGroup(const std::vector<EnemyConfig>& packaged) {
  return {packaged.begin(), packaged.end()};
}

LevelRemoteConfig::LevelRemoteConfig(const LevelConfig& packaged)
    : levelConfig(packaged.levelConfig.begin(), packaged.levelConfig.end()) {
  ListExt::SortAsc(levelConfig, &LevelRemoteConfigData::level);
}

LevelRemoteConfig LevelRemoteConfig::Parse(std::string_view text, std::string source) {
  auto parsed = BoundedReader::Parse<LevelRemoteConfig>(text, source);
  for (std::size_t i = 0; i < parsed.levelConfig.size(); ++i) {
    const std::string_view problem = ProblemOf(parsed.levelConfig[i]);
    if (!problem.empty()) throw engine::JsonError(fmt::format("{}: levelConfig[{}].{}", source, i, problem));
  }
  return parsed;
}

const LevelRemoteConfigData* LevelRemoteConfig::Find(int level) const {
  return FindRecord(levelConfig, &LevelRemoteConfigData::level, level);
}

int LevelRemoteConfig::MaxLevel() const { return MaxLevelOf(levelConfig); }

const LevelRemoteConfigData* LevelRemoteConfig::FindCurrent() const {
  UserSaveData& save = *UserSaveData::Ins();
  return FindCurrentLevel(levelConfig, save.curLevel, save.curConfig);
}

}  // namespace game
