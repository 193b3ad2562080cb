/*
 * Builds one spawn slot per enemy entry and drives them all from OnUpdate while isCanUpdate holds.
 * Game signals wired in SetUp come in here and are passed on to every slot, or answered with fish
 * gathered from them. Completing or restarting a level stops the updates and sends the fish off;
 * Restart then sets the slots going again with fresh counts.
 */
#include "population/spawning/enemy_spawner.h"

#include <utility>

#include "foundation/ext/list_ext.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "population/creatures/mermaid/mermaid_trigger.h"
#include "population/paths/spline_size_runtime.h"
#include "population/spawning/enemy_spawn_object.h"

namespace game {
namespace {

constexpr int kLevelsPerGroup = 2;  // the player's levels lie between
constexpr float kStunStep = 1.f;    // seconds

void Append(std::vector<Ref<Fish>>& all, const std::vector<Ref<Fish>>& more) {
  all.insert(all.end(), more.begin(), more.end());
}

}  // namespace

EnemySpawner::EnemySpawner() = default;
EnemySpawner::~EnemySpawner() = default;

void EnemySpawner::SetUp(const std::vector<EnemyConfigGroup>& enemies) {
  Instance = Ref(this);
  isCanUpdate = true;
  spawnedObj.clear();

  const auto paths = Scene::FindAll<SplineSizeRuntime>();
  int hp = 1;  // the most met so far carries over to later entries
  // Groups get the levels 1, 3, 5 and so on. Score counts of 1, 3 and 2 give hp 1, 3 and 3.
  for (int level = 1; const EnemyConfigGroup& group : enemies) {
    for (const EnemyConfig& entry : group.fishes) {
      hp = std::max(hp, entry.ListScoreCount(0));
      // The slots rely on having at least one fish, so an entry without any gets none, though it
      // can still raise hp.
      if (!entry.fishConfigs.empty()) {
        spawnedObj.push_back(std::make_unique<EnemySpawnObject>(entry, level, hp, controller->mainCharacter, paths));
      }
      if (level == 1) NoteLowestWorth(entry);
    }
    level += kLevelsPerGroup;
  }
  WireSignals();
}

void EnemySpawner::NoteLowestWorth(const EnemyConfig& entry) {
  const float exp = entry.statWave1.GetValueFl(StatFishType::Base_Exp);
  if (exp < static_cast<float>(*MinExp)) MinExp = static_cast<int>(exp);
  const Vec2 score = entry.statWave1.GetValueVt2(StatFishType::Base_Score);
  // Both parts must be lower: (5, 10) does not replace (8, 9).
  if (score.x < MinScore->x && score.y < MinScore->y) MinScore = score;
}

void EnemySpawner::WireSignals() {
  GameEvent::OnBoosterStun->Set(this, &EnemySpawner::BoosterStun);
  GameEvent::OnGetTargetBigger->Set(this, &EnemySpawner::GetTargetBigger);
  GameEvent::OnGetTargetBoosterFirstFury->Set(this, &EnemySpawner::GetTargetBoosterFirstFury);
  GameEvent::OnReleaseFirstFury->Set(this, &EnemySpawner::ReleaseFirstFury);
  GameEvent::OnLevelComplete->Add(this, &EnemySpawner::LevelComplete);
  GameEvent::OnLevelRestart->Add(this, &EnemySpawner::LevelRestart);
  GameEvent::OnPause->Add(this, &EnemySpawner::PauseMovement);
}

void EnemySpawner::OnUpdate() {
  // While updates are off, the slots' late releases wait as well, since they are finished in the
  // slot's Update.
  if (!isCanUpdate) return;
  for (const auto& slot : spawnedObj) slot->Update();
}

bool EnemySpawner::IsExistSpawned() const {
  return ListExt::HaveAny(spawnedObj, [](const auto& slot) { return slot->Count() > 0; });
}

void EnemySpawner::PauseMovement(bool isActive) {
  isCanUpdate = !isActive;
  RootAll(isActive);
}

void EnemySpawner::BoosterStun(float durationBoost) {
  // Each slot also remembers the stun, so fish released before the countdown ends are stunned too.
  StunAll(true);
  cdStun.RunRenew(durationBoost, kStunStep, [this] { StunAll(false); });
}

void EnemySpawner::StunAll(bool isActive) {
  for (const auto& slot : spawnedObj) slot->Stun(isActive);
}

void EnemySpawner::RootAll(bool isActive) {
  for (const auto& slot : spawnedObj) slot->Root(isActive);
}

std::vector<Ref<Fish>> EnemySpawner::GetTargetBigger() const {
  const int playerLevel = controller->mainCharacter->Level();
  std::vector<Ref<Fish>> targets;
  for (const auto& slot : spawnedObj) {
    // The slot's level is only a first filter; the slot checks each fish again, because a shrunk
    // one may no longer be bigger.
    if (slot->Level() > playerLevel) Append(targets, slot->GetTargetBigger(playerLevel));
  }
  return targets;
}

FirstFuryData EnemySpawner::GetTargetBoosterFirstFury() {
  // The fish stay rooted until ReleaseFirstFury.
  RootAll(true);
  FirstFuryData data{.main = controller->mainCharacter};
  const int playerLevel = data.main->Level();
  for (const auto& slot : spawnedObj) {
    // For a player of level 4, slots 1 and 3 offer the fish that CanFirstFuryEat accepts, while
    // slot 5 offers only those shrunk below 4.
    Append(data.fish, slot->Level() < playerLevel ? slot->AllFishFirstFury() : slot->GetTargetSmaller(playerLevel));
  }
  return data;
}

void EnemySpawner::EndSlots() {
  isCanUpdate = false;
  for (const auto& slot : spawnedObj) slot->LevelEnd();
}

void EnemySpawner::LevelComplete() {
  // A timed level's clock can complete it before the fish grows to its goal as well; the mermaid swims once.
  if (std::exchange(isLevelEnded, true)) return;
  EndSlots();
  // With a mermaid in the scene, her signal is sent in place of the level's end.
  Scene::Find<MermaidTrigger>() ? GameEvent::OnShowMermaid() : GameEvent::OnLevelEnd();
}

void EnemySpawner::LevelRestart() {
  EndSlots();
  GameEvent::OnCameraRestart();
}

void EnemySpawner::Restart() {
  isCanUpdate = true;
  // Without this reset, LevelComplete would return early in the next run.
  isLevelEnded = false;
  for (const auto& slot : spawnedObj) slot->Restart();
}

void EnemySpawner::ReleaseAll() {
  // Updates stop first, so that no slot spawns from a config whose model has been dropped.
  isCanUpdate = false;
  for (const auto& slot : spawnedObj) slot->Release();
}

}  // namespace game
