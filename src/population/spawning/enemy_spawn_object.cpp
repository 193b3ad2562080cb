/*
 * Releases one enemy entry's fish on a timer. Update derives the wave from the player's level,
 * takes new quotas when the player has grown, and calls Spawn once there is room and the interval
 * has passed. Spawn picks a fish and a path, activates a pooled fish or school, and records each
 * fish in spawned, the list that the quotas, boosters and level end work on. Death signals feed
 * back into the wave count and the book.
 */
#include "population/spawning/enemy_spawn_object.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/camera/camera_view_check.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_event.h"
#include "level/in_game_define.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "population/flocks/flock_controller.h"
#include "population/paths/spline_size_runtime.h"

namespace game {
namespace {

// An entry's interval that was left at its default runs a little faster.
constexpr float kDefaultInterval = 1.f;
constexpr float kBriskInterval = 0.75f;

constexpr int kSchoolsPreloaded = 1;  // each is many fish

std::vector<EnemyMoveType> MoveTypeFor(const Ref<SplineSizeRuntime>& path) {
  return {path ? EnemyMoveType::DreamTekSpline : EnemyMoveType::Random};
}

bool IsLured(const Fish& fish) { return fish.IsState(FishStateType::Attract) && fish.IsHaveBuff(BuffDefine::Attract); }

}  // namespace

EnemySpawnObject::EnemySpawnObject(const EnemyConfig& config, int level, int hp, Ref<MainCharacter> main,
                                   const Paths& splines)
    : level(level), hp(hp), main(main), sampleInGame(config), canUpdate(level <= 1) {
  // This must come first, since WatchBook and SortPaths both read sample.fishConfigs.
  sample = config;
  WatchBook();
  SortPaths(splines);
  if (!canUpdate) Tween::CallAfterReal(this, static_cast<float>(level - 1), [this] { canUpdate = true; });
  GameEvent::OnDeadByMainCharacter->Add(this, &EnemySpawnObject::DeadByMainCharacter);
  GameEvent::OnDeadWithOtherFish->Add(this, &EnemySpawnObject::DeadWithOtherFish);
}

bool EnemySpawnObject::IsOwnFish(const FishConfig* fish) const { return fish && IsOwnFish(fish->nameFish); }

bool EnemySpawnObject::IsOwnFish(const std::string& nameFish) const {
  return ListExt::HaveAny(sample.fishConfigs, [&](const FishConfig* own) { return own->nameFish == nameFish; });
}

// Pages that are still closed open in one of two ways: by eating the fish, which
// DeadByMainCharacter handles from the set kept here, or through the camera check, which gets the
// name at once.
void EnemySpawnObject::WatchBook() {
  const UserSaveData& save = *UserSaveData::Ins();
  for (const auto* page : Database::Ins()->enemyBook.GetListBookAtGameLevel(save.curConfig, sample.fishConfigs)) {
    if (save.inventory.IsOpenFishBook(page->NameFish())) continue;
    if (page->isEatenUnlock()) {
      unlockBookWhenEaten.insert(page->NameFish());
    } else {
      CameraViewCheck::Instance()->Add(page->NameFish(), false);
    }
  }
}

// A path is listed under each wave in which it offers at least one of this slot's fish, so it can
// appear in several lists or in none.
void EnemySpawnObject::SortPaths(const Paths& splines) {
  for (int wave = 0; Paths & paths : splinesByWave) {
    paths = ListExt::FindAll(splines, [&](const Ref<SplineSizeRuntime>& path) {
      return ListExt::HaveAny(path->FishWave(wave), [this](const FishConfig* fish) { return IsOwnFish(fish); });
    });
    ++wave;
  }
}

const EnemySpawnObject::Paths& EnemySpawnObject::GetListSpline() const {
  static const Paths kNone;
  // A negative index becomes a huge unsigned one, so it too ends at the empty list.
  const auto wave = static_cast<std::size_t>(levelIdx);
  return wave < splinesByWave.size() ? splinesByWave[wave] : kNone;
}

// Quotas

int EnemySpawnObject::CountSpawnedAvailable() const {
  return static_cast<int>(std::ranges::count(spawned, level, [](const Ref<Fish>& fish) { return fish->Level(); }));
}

float EnemySpawnObject::IntervalSpawn() const {
  // A delay asked for by the last path wins over the entry's own interval. Without one, an
  // interval of 1 becomes 0.75, while 2 stays 2.
  if (timeSpawnDelay > 0.f) return timeSpawnDelay;
  return sample.intervalSpawn == kDefaultInterval ? kBriskInterval : sample.intervalSpawn;
}

bool EnemySpawnObject::CanSpawn() const { return CountSpawnedAvailable() < (maxInScene > 0 ? maxInScene : maxInWave); }

void EnemySpawnObject::Update() {
  // This runs before the early return, so that debuffs are still lifted during the start delay and
  // after the level's end.
  FinishLateReleases();
  if (!canUpdate || levelEnd) return;
  levelIdx = InGameDefine::GetIdxWithMainCharacterLevel(main->Level());
  if (curMainLevel < main->Level()) TakeQuotas();

  const double now = Time::Now();
  const bool isWaveMode = maxInWave > 0;
  // Without a wave quota only the scene limit counts, and a scene limit of 0 keeps the slot idle.
  // With one, each call of Spawn counts once, so a whole school uses up a single spawn.
  if (CountSpawnedAvailable() >= maxInScene || (isWaveMode && totalSpawned >= maxInWave)) {
    lastTimeSpawn = now;  // so that the next fish comes a whole interval after there is room again
  } else if (now - lastTimeSpawn > IntervalSpawn()) {
    lastTimeSpawn = now;
    if (isWaveMode) ++totalSpawned;
    Spawn();
  }
}

// The scene limit is replaced but the wave quota adds up: 10 and then 5 give 15, so after 8 spawns
// 7 remain. levelIdx must already be current, as it also selects the paths.
void EnemySpawnObject::TakeQuotas() {
  maxInScene = sample.MaxInScene(levelIdx);
  maxInWave += sample.MaxInWave(levelIdx);
  for (const auto& path : GetListSpline()) path->curFish = path->GetWeightFishConfig(levelIdx);
  curMainLevel = main->Level();
}

void EnemySpawnObject::Restart() {
  levelEnd = false;
  // A curMainLevel of 0 lies below any positive player level, so the next Update takes fresh
  // quotas.
  totalSpawned = curMainLevel = maxInScene = maxInWave = 0;
}

// Spawning

Ref<Fish> EnemySpawnObject::Spawn() {
  FishConfig* fish = ListExt::Random(sample.fishConfigs);
  if (!fish) return {};
  const bool isSchool = !sample.IsWeightSingle() && fish->flockModel;
  const auto path = ChoosePath(isSchool);
  if (!CanSpawn()) return {};

  isSchool ? SpawnSingleFlock(*fish, path) : SpawnSingleFish(*fish, path);
  // The delay must be read before the next draw, because that draw replaces the path's current
  // entry. Without a path it goes back to 0 and the normal interval applies.
  timeSpawnDelay = path ? path->CurDelaySpawn() : 0.f;
  if (path) path->curFish = path->GetWeightFishConfig(levelIdx);
  return {};
}

// The first fish decides for the whole entry whether it flies, so fishConfigs must not be empty.
// Flying entries take any path marked for them; others need a path whose current draw is one of
// their fish. Schools redraw that offer here, while single fish use the one left by TakeQuotas or
// the last spawn. Without a match the result is null and the fish gets the random move.
Ref<SplineSizeRuntime> EnemySpawnObject::ChoosePath(bool isSchool) {
  const bool isFly = sample.fishConfigs.front()->isFly;
  availableSpline.clear();
  for (const auto& path : GetListSpline()) {
    if (isSchool && !isFly) path->curFish = path->GetWeightFishConfig(levelIdx);
    if (isFly ? path->flySpline : IsOwnFish(path->curFish)) availableSpline.push_back(path);
  }
  return ListExt::Random(availableSpline);
}

void EnemySpawnObject::SpawnSingleFish(FishConfig& fish, Ref<SplineSizeRuntime> spline) {
  const auto enemy = PoolSystemNoSingleton::RequireObject<EnemyController>(fish.Model());
  enemy->Active(fish.nameFish, fish.nameAnalytic, level, hp, sampleInGame, main->Level(), MoveTypeFor(spline),
                {this, &EnemySpawnObject::OnEndLifeTime}, spline);
  Adopt(*enemy);
}

void EnemySpawnObject::SpawnSingleFlock(FishConfig& fish, Ref<SplineSizeRuntime> spline) {
  const auto school = PoolSystemNoSingleton::RequireObject<FlockController>(fish.flockModel, kSchoolsPreloaded);
  school->Active(fish.nameFish, fish.nameAnalytic, level, hp, sampleInGame, main->Level(), MoveTypeFor(spline),
                 {this, &EnemySpawnObject::OnEndLifeTime}, spline);
  for (const auto& member : school->fishes) Adopt(*member);
}

void EnemySpawnObject::Adopt(Fish& fish) {
  spawned.emplace_back(fish);
  if (isStun) fish.AddBuff(BuffDefine::Stun);
}

// Boosters

void EnemySpawnObject::Stun(bool isActive) {
  isStun = isActive;
  Hold(BuffDefine::Stun, isActive);
}

void EnemySpawnObject::Hold(BuffDefine debuff, bool isActive) {
  // A release still waiting from an earlier lift would otherwise cut short a new hold of the same
  // debuff.
  std::erase_if(lateReleases, [debuff](const LateRelease& each) { return each.debuff == debuff; });
  // The loop runs over a copy, so that a fish leaving spawned during a buff change cannot
  // invalidate it. Lured fish get no new debuff, and one they already carry stays until the lure
  // ends.
  for (const Ref<Fish>& fish : std::vector(spawned)) {
    if (!IsLured(*fish)) {
      isActive ? fish->AddBuff(debuff) : fish->RemoveBuff(debuff);
    } else if (!isActive && fish->IsHaveBuff(debuff)) {
      lateReleases.push_back({fish, debuff});
    }
  }
}

void EnemySpawnObject::FinishLateReleases() {
  // RemoveBuff runs inside the erase, so nothing it triggers may change lateReleases.
  std::erase_if(lateReleases, [](const LateRelease& each) {
    if (IsLured(*each.fish)) return false;
    each.fish->RemoveBuff(each.debuff);
    return true;
  });
}

std::vector<Ref<Fish>> EnemySpawnObject::GetTargetBigger(int curLevel) const {
  return ListExt::FindAll(spawned, [=](const Ref<Fish>& fish) { return fish->Level() > curLevel && fish->Hp() < 2; });
}

std::vector<Ref<Fish>> EnemySpawnObject::GetTargetSmaller(int curLevel) const {
  return ListExt::FindAll(spawned, [=](const Ref<Fish>& fish) { return fish->Level() < curLevel; });
}

std::vector<Ref<Fish>> EnemySpawnObject::AllFishFirstFury() const {
  return ListExt::FindAll(spawned, [](const Ref<Fish>& fish) { return fish->CanFirstFuryEat(); });
}

// Endings

void EnemySpawnObject::OnEndLifeTime(Ref<Fish> spawnObj) {
  // A waiting release must not outlive its fish's time in this slot, or it would later strip a
  // debuff from a fish that is no longer the slot's.
  std::erase_if(lateReleases, [&](const LateRelease& each) { return each.fish == spawnObj; });
  SpawnData::OnEndLifeTime(spawnObj);
}

void EnemySpawnObject::DeadByMainCharacter(Ref<Fish> deadFish) {
  const std::string& name = deadFish->nameFish;
  if (!unlockBookWhenEaten.contains(name) || !UserSaveData::Ins()->inventory.OpenFishBook(name, false)) return;
  SomethingNewDialog::AddNewFishData(name, deadFish->nameAnalytic);
  unlockBookWhenEaten.erase(name);
}

void EnemySpawnObject::DeadWithOtherFish(Ref<Fish> deadFish) {
  // The decrement sits in the log call's argument: removing the log would also stop giving the
  // spawn back to the wave quota.
  if (maxInWave > 0 && IsOwnFish(deadFish->nameFish)) Log::Error("totalSpawned : {}", --totalSpawned);
}

void EnemySpawnObject::LevelEnd() {
  levelEnd = true;
  for (const Ref<Fish>& fish : std::vector(spawned)) {
    fish->AddBuff(BuffDefine::ResolveCC);
    fish->SetState(FishStateType::EndLevel);
  }
}

void EnemySpawnObject::Release() {
  // The configs are held by pointer, so the model is gone for every holder of the same FishConfig.
  for (FishConfig* fish : sample.fishConfigs) fish->SetModel({});
}

}  // namespace game
