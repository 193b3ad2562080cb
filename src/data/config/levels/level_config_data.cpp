/*
 * Lays a remote entry over a level record in place, and answers a few queries about the record.
 * Overlay copies some values outright, but takes the names of fish, map, lobby and tip card only
 * when the game's own configs know them. The enemy groups are rebuilt one by one through
 * ReplaceEnemy, and each is swapped as a whole or not at all.
 */
#include "data/config/levels/level_config_data.h"

#include "data/config/fish/fish_database.h"
#include "data/database.h"
#include "engine/assets/strings.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

void OverlayMain(MainCharacterConfig& main, const MainCharacterRemoteConfig& remote) {
  // An unknown name gives null, and the fish that is already set stays.
  if (FishConfig* fish = FishDatabase::Ins()->FindMain(remote.character)) main.character = fish;
  // A fish that can neither swim nor grow cannot be what the file meant.
  if (remote.movementSpeed > 0) main.movementSpeed = remote.movementSpeed;
  if (!remote.expLevelUp.empty()) main.expLevelUp = remote.expLevelUp;
}

void OverlayGroup(std::vector<EnemyConfig>& group, const std::vector<EnemyRemoteConfig>& remote) {
  // Without a usable entry the group stays, so a remote entry can replace a group but never empty
  // it.
  if (auto replaced = LevelConfigData::ReplaceEnemy(remote)) group = std::move(*replaced);
}

}  // namespace

std::vector<EnemyConfigGroup> LevelConfigData::Enemies() const {
  return {{smallEnemies}, {mediumEnemies}, {largeEnemies}, {superLargeEnemies}, {bigSizeEnemies}};
}

bool LevelConfigData::HaveHigherFishLevel1() const {
  // The small group is left out, since only bigger fish count. The emptiness test must come first,
  // because front() on an empty vector is undefined.
  const auto groups = {&mediumEnemies, &largeEnemies, &superLargeEnemies, &bigSizeEnemies};
  return ListExt::HaveAny(groups,
                          [](const auto* group) { return !group->empty() && group->front().MaxInScene(0) > 0; });
}

std::string LevelConfigData::TipWin() const {
  // One localized entry is enough to put all of tipsWin out of use.
  return tipWinLocalize.empty() ? ListExt::Random(tipsWin) : engine::Strings::Get(ListExt::Random(tipWinLocalize));
}

void LevelConfigData::Overlay(const LevelRemoteConfigData& remote) {
  // isHardMode, gameMode and timeLimit are copied without a test, so a remote false ends a
  // packaged hard mode.
  isHardMode = remote.isHardMode;
  if (remote.mainCharacter) OverlayMain(mainCharacter, *remote.mainCharacter);
  boostConfig.Replace(remote.boostConfig.boosterConfig);
  keyTipWin = remote.keyTipWin;
  // Names are looked up before they are stored; an unknown one would leave the level pointing at
  // no map, background or card.
  if (Database::mapConfig()->GetMap(remote.mapConfig)) mapConfig = remote.mapConfig;
  if (Database::lobbyConfig()->GetLobbyConfig(remote.lobbyBG)) lobbyBG = remote.lobbyBG;
  if (Database::tutorialInfoConfig()->GetInfoObj(remote.tutorialLoading)) tutorialLoading = remote.tutorialLoading;
  gameMode = remote.gameMode;
  timeLimit = remote.timeLimit;
  OverlayGroup(smallEnemies, remote.smallEnemies);
  OverlayGroup(mediumEnemies, remote.mediumEnemies);
  OverlayGroup(largeEnemies, remote.largeEnemies);
  OverlayGroup(superLargeEnemies, remote.superLargeEnemies);
  OverlayGroup(bigSizeEnemies, remote.bigSizeEnemies);
}

std::optional<std::vector<EnemyConfig>> LevelConfigData::ReplaceEnemy(const std::vector<EnemyRemoteConfig>& remote) {
  std::vector<EnemyConfig> group;
  for (const EnemyRemoteConfig& entry : remote) {
    // An entry none of whose fish exist would spawn nothing, and a group of them would leave nothing to eat.
    if (EnemyConfig built(entry); !built.fishConfigs.empty()) group.push_back(std::move(built));
  }
  // Of three entries with one unknown fish each in the last, two remain and form the group. If
  // none remain, or `remote` was empty, the result is nullopt rather than an empty group, which
  // tells OverlayGroup to change nothing.
  if (group.empty()) return std::nullopt;
  return group;
}

}  // namespace game
