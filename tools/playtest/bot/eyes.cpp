#include "playtest/bot/eyes.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "level/eating/fish_body.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "population/boosters/booster_controller.h"
#include "population/creatures/creature_controller.h"
#include "population/map/map_in_game_config.h"

namespace playtest {
namespace {

using namespace game;

// Against 1 for a small fish.
constexpr float kWorthPerLevel = 0.25f;
constexpr float kPickupWorth = 2.5f;
constexpr float kGoldenWorth = 6.f;

// Against 1 for what kills.
constexpr float kNuisance = 0.25f;

constexpr float kPickupRadius = 0.5f;
constexpr float kCreatureRadius = 0.9f;
constexpr int kLargestOysterPrey = 6;
constexpr float kFastestSwimmer = 20.f;  // what seems faster has been placed anew

float HalfLength(const Fish& fish, const FishCollideWith& mouth) {
  return std::abs(mouth.GetObject().Get<Collider>()->Bounds().Center().x - fish.GetObject().Position2D().x);
}

}  // namespace

std::optional<Sight> Eyes::Look() {
  interval = static_cast<float>(Time::Now() - std::exchange(lookTime, Time::Now()));
  lastPlaces = std::exchange(places, {});
  return LookAtLevel();
}

std::optional<Sight> Eyes::LookAtLevel() {
  const auto level = GameController::Ins();
  if (!level || !level->MainChar() || !level->MainChar()->isActived) return std::nullopt;
  const MainCharacter& player = *level->MainChar();
  const MapInGameConfig& map = *level->mapConfig;
  Sight sight{.position = player.GetObject().Position2D(),
              .facing = player.Forward().x,
              .reach = HalfLength(player, *player.collideWith),
              .speed = player.curSpeed,
              .isConfused = player.DirectionMove() < 0.f,
              .canJump = !player.IsInWater() && !player.IsState(FishStateType::Jump),
              .water = {map.ClampMap(Vec2(-INFINITY)), map.ClampMap(Vec2(INFINITY))}};
  LookAtFish(player, sight);
  LookAtCreatures(player, sight);
  for (const auto& pickup : Scene::FindAll<BoosterController>()) {
    if (pickup->CanEat()) Note(sight.food, pickup->GetObject(), kPickupRadius, kPickupWorth);
  }
  return sight;
}

void Eyes::LookAtFish(const Fish& player, Sight& sight) {
  for (const auto& fish : Scene::FindAll<EnemyController>()) {
    const bool isOutOfPlay = fish->IsState(FishStateType::Eaten) || fish->IsState(FishStateType::Pouch) ||
                             fish->IsState(FishStateType::EndLevel);
    if (!fish->isActived || isOutOfPlay) continue;
    const float radius = HalfLength(*fish, *fish->fishCollideWith);
    if (fish->Level() > player.Level()) {
      Note(sight.dangers, fish->GetObject(), radius, fish->IsHaveBuff(BuffDefine::Stun) ? kNuisance : 1.f);
    } else if (!fish->CanEat() || fish->model.As<PoisonBody>()) {
      Note(sight.dangers, fish->GetObject(), radius, kNuisance);
    } else {
      const float worth = 1.f + kWorthPerLevel * static_cast<float>(fish->Level() - 1);
      Note(sight.food, fish->GetObject(), radius, fish->model.As<GoldenBody>() ? kGoldenWorth : worth);
    }
  }
}

void Eyes::LookAtCreatures(const Fish& player, Sight& sight) {
  for (const auto& creature : Scene::FindAll<CreatureController>()) {
    const CreatureMoveType kind = creature->moveType;
    const bool kills =
        kind == CreatureMoveType::Miner || (kind == CreatureMoveType::Root && player.Level() <= kLargestOysterPrey);
    if (kills || kind == CreatureMoveType::Jellyfish) {
      Note(sight.dangers, creature->GetObject(), kCreatureRadius, kills ? 1.f : kNuisance);
    }
  }
}

void Eyes::Note(std::vector<Sight::Thing>& list, const Object& object, float radius, float weight) {
  const Vec2 position = object.Position2D();
  if (!engine::Camera::Main()->View().Grown(radius).Contains(position)) return;
  places[object.Id()] = position;
  const auto last = lastPlaces.find(object.Id());
  const Vec2 velocity = last != lastPlaces.end() && interval > 0.f ? (position - last->second) / interval : Vec2();
  list.push_back(
      {object.Id(), position, engine::Length(velocity) < kFastestSwimmer ? velocity : Vec2(), radius, weight});
}

}  // namespace playtest
