/*
 * Turns the live scene into a Sight for the pilot, from the level when there is a game controller
 * and from the tutorial otherwise. Each look sets aside the places of the last one, describes the
 * player, then passes everything worth noticing through Note as food or danger with a weight. Note
 * keeps what is in view and gets velocities by comparing places between two looks, so Look has to
 * run before anything is noted.
 */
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
#include "tutorial/actors/enemy_tutorial.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/radar_tutorial.h"
#include "tutorial/actors/swim_point_tutorial.h"

namespace playtest {
namespace {

using namespace game;

// Against 1 for a small fish.
constexpr float kWorthPerLevel = 0.25f;
constexpr float kPickupWorth = 2.5f;
// Well above an ordinary fish: one of level 5 is worth 1 + 0.25 * 4 = 2.
constexpr float kGoldenWorth = 6.f;

// Against 1 for what kills.
constexpr float kNuisance = 0.25f;

constexpr float kPickupRadius = 0.5f;
constexpr float kCreatureRadius = 0.9f;
// Up to this player level a Root creature kills; from level 7 on it is left out of the sight
// altogether.
constexpr int kLargestOysterPrey = 6;
constexpr float kFastestSwimmer = 20.f;  // what seems faster has been placed anew
constexpr float kRingWorth = 3.f;
constexpr float kRingRadius = 0.55f;

// The distance along x from the fish's position to the middle of its mouth collider. It is the
// same whichever way the fish faces.
float HalfLength(const Fish& fish, const FishCollideWith& mouth) {
  return std::abs(mouth.GetObject().Get<Collider>()->Bounds().Center().x - fish.GetObject().Position2D().x);
}

}  // namespace

std::optional<Sight> Eyes::Look() {
  interval = static_cast<float>(Time::Now() - std::exchange(lookTime, Time::Now()));
  // Emptied even when the look then finds no fish to steer, so the first look after a break has no
  // old places and reports everything as standing still.
  lastPlaces = std::exchange(places, {});
  return GameController::Ins() ? LookAtLevel() : LookAtTutorial();
}

std::optional<Sight> Eyes::LookAtLevel() {
  const auto level = GameController::Ins();
  if (!level || !level->MainChar() || !level->MainChar()->isActived) return std::nullopt;
  const MainCharacter& player = *level->MainChar();
  const MapInGameConfig& map = *level->mapConfig;
  // Clamping points at minus and plus infinity gives the two corners of the area in which the fish
  // can move. A negative DirectionMove means reversed steering, which the pilot answers by turning
  // the stick round.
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

std::optional<Sight> Eyes::LookAtTutorial() {
  const auto players = Scene::FindAll<MainCharacterTutorial>();
  // Between the swims the tutorial moves the fish itself, and the stick steers nothing.
  if (players.empty() || !players.front()->joystick || !players.front()->canEat) return std::nullopt;
  const MainCharacterTutorial& player = *players.front();
  const Vec2 here = player.GetObject().Position2D();
  // Stays 0 when no mouth belongs to this player, and the pilot then steers by the middle of the
  // fish.
  float reach = 0.f;
  for (const auto& mouth : Scene::FindAll<RadarTutorial>()) {
    if (mouth->mc.Get() != &player) continue;
    reach = std::abs(mouth->GetObject().Get<Collider>()->Bounds().Center().x - here.x);
  }
  // canJump is not set here and keeps its default, so the pilot never dashes to leap at prey in
  // the tutorial.
  Sight sight{.position = here,
              .facing = player.FacingRight() ? 1.f : -1.f,
              .reach = reach,
              .speed = player.speed,
              .isConfused = player.DirectionMove() < 0.f,
              .water = {player.ClampMap(Vec2(-INFINITY)), player.ClampMap(Vec2(INFINITY))}};
  for (const auto& ring : Scene::FindAll<SwimPointTutorial>()) {
    Note(sight.food, ring->GetObject(), kRingRadius, kRingWorth);
  }
  LookAtTutorialFish(player, sight);
  return sight;
}

void Eyes::LookAtTutorialFish(const MainCharacterTutorial& player, Sight& sight) {
  for (const auto& fish : Scene::FindAll<EnemyTutorial>()) {
    if (fish->markEaten) continue;
    const Object& object = fish->GetObject();
    const float radius = object.Get<Collider>()->Bounds().Size().x / 2.f;
    // A fish of the player's own level is a danger here, whereas in a level it can be food. A
    // smaller one that is not armed yet is neither.
    if (fish->level >= player.level) {
      Note(sight.dangers, object, radius, 1.f);
    } else if (fish->IsArmed()) {  // its arrow shows that it can be eaten now
      Note(sight.food, object, radius, 1.f);
    }
  }
}

void Eyes::LookAtFish(const Fish& player, Sight& sight) {
  for (const auto& fish : Scene::FindAll<EnemyController>()) {
    // Fish in these states may still be in the scene, but they can neither be eaten nor do harm.
    const bool isOutOfPlay = fish->IsState(FishStateType::Eaten) || fish->IsState(FishStateType::Pouch) ||
                             fish->IsState(FishStateType::EndLevel);
    if (!fish->isActived || isOutOfPlay) continue;
    const float radius = HalfLength(*fish, *fish->fishCollideWith);
    // A bigger fish that is stunned counts as a nuisance, so the pilot may pass it more closely.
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
    // A Miner kills at any level, a Root only while the player is small enough.
    const bool kills =
        kind == CreatureMoveType::Miner || (kind == CreatureMoveType::Root && player.Level() <= kLargestOysterPrey);
    if (kills || kind == CreatureMoveType::Jellyfish) {
      Note(sight.dangers, creature->GetObject(), kCreatureRadius, kills ? 1.f : kNuisance);
    }
  }
}

void Eyes::Note(std::vector<Sight::Thing>& list, const Object& object, float radius, float weight) {
  const Vec2 position = object.Position2D();
  // The view is widened by the radius, so a thing whose middle is just outside still counts while
  // its edge may show.
  if (!engine::Camera::Main()->View().Grown(radius).Contains(position)) return;
  places[object.Id()] = position;
  const auto last = lastPlaces.find(object.Id());
  // Something that was not noted at the last look has no velocity yet.
  const Vec2 velocity = last != lastPlaces.end() && interval > 0.f ? (position - last->second) / interval : Vec2();
  // A thing that moved 2 units in 0.125 seconds has speed 16 and keeps it. One that moved 5 units
  // would have 40, more than a swimmer can do, so it is taken to stand still at its new place.
  list.push_back(
      {object.Id(), position, engine::Length(velocity) < kFastestSwimmer ? velocity : Vec2(), radius, weight});
}

}  // namespace playtest
