#include "playtest/bot/pilot.h"

#include <array>

namespace playtest {
namespace {

using engine::Distance, engine::Length, engine::Normalized, engine::Vec2;
using Thing = Sight::Thing;

constexpr int kCourses = 24;
constexpr std::array kLookAhead{0.2f, 0.45f, 0.8f};  // seconds
constexpr float kLongestLead = 0.8f;                 // seconds

constexpr float kWideBerth = 1.8f;  // of clear water from what kills
constexpr float kFlatness = 1.35f;  // fish are long and low, so they can be passed more closely above and below
constexpr float kFear = 5.f;        // against 1 for going straight for the prey
constexpr float kSteadiness = 0.1f;
constexpr float kLoyalty = 1.4f;  // to the prey that it is after already
constexpr float kPanic = 0.35f;   // the peril at which it dashes

constexpr float kBiteSlack = 0.35f;
constexpr float kJumpHeight = 3.2f;
constexpr float kJumpRange = 3.f;
constexpr float kSuckRange = 4.f;
constexpr float kSuckSpread = 0.5f;  // of the cone, up or down for each unit ahead
constexpr int kWorthSucking = 2;

constexpr float kPatrolMargin = 3.f;
constexpr int kLooksPerWaypoint = 50;

/// 0 in the clear, and about 1 in the jaws of something, `seconds` from now.
float Peril(const Sight& sight, Vec2 place, float seconds) {
  float peril = 0.f;
  for (const Thing& danger : sight.dangers) {
    const Vec2 away = (place - danger.position - danger.velocity * seconds) * Vec2(1.f, kFlatness);
    const float gap = Length(away) - danger.radius - sight.reach;
    const float closeness = std::max(0.f, 1.f - gap / (kWideBerth * std::sqrt(danger.weight)));
    peril += danger.weight * closeness * closeness;
  }
  return peril;
}

/// The course that brings the mouth, rather than the middle of the fish, to the prey.
Vec2 Pursue(const Sight& sight, const Thing& prey) {
  const float lead = std::min(Distance(sight.position, prey.position) / sight.speed, kLongestLead);
  const Vec2 toPrey = prey.position + prey.velocity * lead - sight.position;
  const float ahead = toPrey.x * sight.facing;
  // Prey beside the body cannot be reached by turning round: swim on past it first.
  if (ahead > -sight.reach && ahead < sight.reach - kBiteSlack - prey.radius) {
    return Normalized(Vec2(sight.facing, std::clamp(toPrey.y, -2.f, 2.f)));
  }
  return Normalized(Vec2(std::copysign(std::max(std::abs(toPrey.x) - sight.reach, 0.1f), toPrey.x), toPrey.y));
}

float Merit(const Sight& sight, Vec2 course, Vec2 wanted) {
  float merit = 0.f;
  for (const float seconds : kLookAhead) {
    const float stretch = sight.speed * seconds;
    const Vec2 place = sight.water.Clamp(sight.position + course * stretch);
    merit += engine::Dot(course, wanted) - kFear * Peril(sight, place, seconds);
  }
  return merit / kLookAhead.size();
}

int CountInCone(const Sight& sight, const std::vector<Thing>& things) {
  return static_cast<int>(std::ranges::count_if(things, [&](const Thing& thing) {
    const Vec2 offset = thing.position - sight.position;
    const float ahead = offset.x * sight.facing - sight.reach;
    return ahead > 0.f && ahead < kSuckRange + thing.radius && std::abs(offset.y) < ahead * kSuckSpread + thing.radius;
  }));
}

}  // namespace

Pilot::Move Pilot::Decide(const Sight& sight) {
  const Thing* prey = ChoosePrey(sight);
  const Vec2 wanted = prey ? Pursue(sight, *prey) : Patrol(sight);

  Vec2 best;
  float bestMerit = -INFINITY;
  for (int i = 0; i < kCourses; ++i) {
    const Vec2 course = engine::DirectionOf(engine::AngleOf(wanted) + 360.f * static_cast<float>(i) / kCourses);
    const float merit = Merit(sight, course, wanted + lastCourse * kSteadiness);
    if (merit <= bestMerit) continue;
    best = course;
    bestMerit = merit;
  }
  lastCourse = best;

  const Vec2 landing = sight.water.Clamp(sight.position + best * sight.speed);
  const bool flees = Peril(sight, sight.position, kLookAhead.front()) > kPanic && Peril(sight, landing, 0.f) == 0.f;
  const bool leaps = prey && sight.canJump && prey->position.y > sight.water.max.y + prey->radius &&
                     std::abs(prey->position.x - sight.position.x) < kJumpRange + sight.reach;
  return {.stick = sight.isConfused ? -best : best,
          .dash = flees || leaps,
          .suck = CountInCone(sight, sight.food) >= kWorthSucking && CountInCone(sight, sight.dangers) == 0};
}

const Thing* Pilot::ChoosePrey(const Sight& sight) {
  const Thing* best = nullptr;
  float bestAppeal = 0.f;
  for (const Thing& food : sight.food) {
    const Vec2 nearest = sight.water.Clamp(food.position);
    const Vec2 beyond = glm::abs(food.position - nearest);
    if (beyond.x > sight.reach || beyond.y > (food.position.y > nearest.y ? kJumpHeight : food.radius)) continue;
    const float effort = 1.f + Distance(sight.position, food.position) + kFear * beyond.y;
    const float safety = 1.f - Peril(sight, food.position, 0.f) * 2.f;
    const float appeal = food.weight * safety / effort * (food.id == preyId ? kLoyalty : 1.f);
    if (appeal <= bestAppeal) continue;
    best = &food;
    bestAppeal = appeal;
  }
  preyId = best ? best->id : 0;
  return best;
}

Vec2 Pilot::Patrol(const Sight& sight) {
  if (!waypoint || --looksUntilTurn <= 0 || Distance(sight.position, *waypoint) < 1.f) {
    const engine::Rect area = sight.water.Grown(-kPatrolMargin);
    waypoint = area.min + area.Size() * Vec2{random.Value(), random.Value()};
    looksUntilTurn = kLooksPerWaypoint;
  }
  return Normalized(*waypoint - sight.position);
}

}  // namespace playtest
