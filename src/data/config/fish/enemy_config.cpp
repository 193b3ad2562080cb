/*
 * Converts enemy entries between their forms: names from a level file become pointers to database
 * records and back again, and an entry becomes the stats its fish carry in play. It also answers
 * an entry's limits by wave.
 */
#include "data/config/fish/enemy_config.h"

#include "data/config/fish/fish_database.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

const ListFishStat* TableOf(const EnemySettings& entry, int wave) {
  const ListFishStat* tables[] = {&entry.statWave1, &entry.statWave2, &entry.statWave3};
  return wave >= 0 && wave < std::ssize(tables) ? tables[wave] : nullptr;
}

// The stat is a float and loses its fraction here: 2.9 gives 2.
int Quota(const ListFishStat* table, StatFishType type) {
  return table ? static_cast<int>(table->GetValueFl(type)) : -1;
}

}  // namespace

EnemyConfig::EnemyConfig(const EnemyRemoteConfig& remote) : EnemySettings(remote) {
  for (const std::string& name : remote.fishConfigs) {
    // Only the enemy list is searched, so the name of a main fish or a creature is dropped too.
    if (FishConfig* fish = FishDatabase::Ins()->FindEnemy(name)) fishConfigs.push_back(fish);
  }
}

int EnemyConfig::MaxInScene(int wave) const { return Quota(TableOf(*this, wave), StatFishType::Max_In_Scene); }
int EnemyConfig::MaxInWave(int wave) const { return Quota(TableOf(*this, wave), StatFishType::Max_In_Wave); }

int EnemyConfig::ListScoreCount(int wave) const {
  const ListFishStat* table = TableOf(*this, wave);
  return table ? table->CountValueLstFl(StatFishType::List_Score) : 0;
}

// The draw starts at 1, not 0, and the levels' weights are tuned to that: 1 against 1 is nearly always a school.
bool EnemyConfig::IsWeightSingle() const {
  const float total = weightSingle + weightFlock;
  const float draw = Random::Range(1.f, total);
  // With weights 3 and 1 the draw runs from 1 to 4, and the part below 3 gives a single fish two
  // times in three. The second test matters when weightFlock is 0: weights 1 and 0 make both total
  // and draw 1, which is not below weightSingle but must still give a single fish.
  return draw < weightSingle || draw >= total;
}

EnemyRemoteConfig::EnemyRemoteConfig(const EnemyConfig& packaged)
    : EnemySettings(packaged), fishConfigs(ListExt::Map(packaged.fishConfigs, &FishConfig::nameFish)) {}

EnemyConfigIngame::EnemyConfigIngame(const EnemyConfig& config)
    : lstStat{FishStatInGame(config.statWave1), FishStatInGame(config.statWave2), FishStatInGame(config.statWave3)},
      initScale(config.initScale),
      shrinkScale(config.shrinkScale),
      showWarning(config.showWarning) {}

}  // namespace game
