/*
 * Keeps a level's boosters as a list, with a map built from it for lookup by kind. Entries from a
 * level file can take the list's place, each paired with its pickup from the BoosterDatabase.
 */
#include "data/config/boosters/booster_config.h"

#include "data/config/boosters/booster_database.h"
#include "data/database.h"

namespace game {

const std::map<BoosterDefine, BoosterConfigData>& BoosterConfig::DicBooster() {
  if (dicBooster.empty()) {
    // try_emplace keeps the first entry of a kind, so a later duplicate in the list has no effect
    // on lookups.
    for (const BoosterConfigData& entry : boosterConfig) dicBooster.try_emplace(entry.boostDefine, entry);
  }
  return dicBooster;
}

const BoosterConfigData* BoosterConfig::GetBooster(BoosterDefine define) {
  const auto found = DicBooster().find(define);
  return found == dicBooster.end() ? nullptr : &found->second;
}

void BoosterConfig::Replace(const std::vector<BoosterConfigRemoteData>& remote) {
  if (remote.empty()) return;
  boosterConfig.clear();
  for (const BoosterConfigRemoteData& entry : remote) {
    // A kind without a pickup still gets an entry, with an empty boostObj.
    boosterConfig.emplace_back(entry, BoosterDatabase::Ins()->GetBooster(entry.boostDefine));
  }
}

std::vector<BoosterDefine> BoosterConfig::CatalogueKinds() const {
  std::vector<BoosterDefine> kinds;
  for (const BoosterConfigData& entry : boosterConfig) {
    if (Database::boosterProductConfig()->Contains(entry.boostDefine)) kinds.push_back(entry.boostDefine);
  }
  return kinds;
}

}  // namespace game
