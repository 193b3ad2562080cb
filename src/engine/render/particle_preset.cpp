/*
 * Loads particle effects from JSON on the first lookup and computes how their particles look at a
 * given moment. No particle is stored or stepped: CountBy tells how many have been born, BirthTime
 * when a given one was, and Evaluate works out its look from its number, its age and a random
 * stream. ReadPreset refuses values that this arithmetic could not handle.
 */
#include "engine/render/particle_preset.h"

#include <map>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static.h"

namespace engine {
namespace {

using Presets = std::map<std::string, std::shared_ptr<const ParticlePreset>, std::less<>>;

constexpr float kWobbleRate = 5.f;  // radians a second

Static<std::optional<Presets>> loadedPresets;

// Needs a non-empty curve and a share from 0 to 1. With three values, a share of 0.25 gives place
// 0.5, halfway between the first two; the clamp covers a share that lands on the last value.
float Sample(const std::vector<float>& curve, float share) {
  const float place = share * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

/// `json` laid over the member of `bases` that it is like, if any.
Json Resolved(const Json& json, const Json& bases) {
  // Only one level is followed: a `like` inside the base is not resolved in turn.
  if (!json["like"]) return json;
  const Json base = bases[json["like"].As<std::string>()];
  if (!base) json["like"].Fail("names nothing");
  return base.Merged(json);
}

ParticlePreset ReadPreset(const Json& json, const Json& sharedEmitters) {
  ParticlePreset preset;
  json["duration"].ReadInto(preset.duration);
  json["loop"].ReadInto(preset.loop);
  json["turns"].ReadInto(preset.turns);
  json["scale"].ReadInto(preset.scale);
  json["layer"].ReadInto(preset.layer);
  if (preset.duration <= 0.f) json["duration"].Fail("must be above 0");
  for (const Json& item : json["emitters"].Items()) {
    const auto& emitter = preset.emitters.emplace_back(Resolved(item, sharedEmitters).As<ParticleEmitter>());
    // Evaluate indexes into these lists and takes the sprite number modulo their size.
    if (emitter.sprites.empty() || emitter.colors.empty() || emitter.grow.empty() || emitter.alpha.empty()) {
      item.Fail("has an empty list");
    }
    // BirthTime divides by the count, and Evaluate divides the age by the drawn life.
    if (emitter.count < 1 || emitter.life.min <= 0.f) item.Fail("needs a count and a life above 0");
    // CountBy looks at one cycle at a time, so the last particle of a cycle must be born before
    // the next begins.
    if (emitter.BirthTime(emitter.count - 1, preset.duration) >= preset.duration) item.Fail("outlasts the duration");
  }
  return preset;
}

const Presets& AllPresets() {
  auto& presets = *loadedPresets;
  if (presets) return *presets;
  // Filled before loading, so later calls do not load again even if an error stops it partway.
  presets.emplace();
  Guarded("loading the effects", [&] {
    const Json sharedEmitters = Json::Load("effects/emitters.json")["emitters"];
    for (const std::string& file : Assets::List("effects")) {
      const Json effects = Json::Load("effects/" + file + ".json")["effects"];
      for (const auto& [name, json] : effects.Members()) {
        (*presets)[name] = std::make_shared<ParticlePreset>(ReadPreset(Resolved(json, effects), sharedEmitters));
      }
    }
  });
  return *presets;
}

}  // namespace

// A single number becomes both ends: 3 gives {3, 3}, which yields 3 for any share.
void FromJson(const Json& json, ParticleRange& range) {
  const Vec2 ends = json.IsNumber() ? Vec2(json.As<float>()) : json.As<Vec2>();
  range = {ends.x, ends.y};
}

// With count 4, delay 0.5, over 2 and cycles of 3 seconds, number 5 is the second of cycle 1: 3 +
// 0.5 + 2 * 1 / 4 = 4.
double ParticleEmitter::BirthTime(int number, float cycleSeconds) const {
  const int cycle = number / count;
  return double{cycleSeconds} * cycle + delay + double{over} * (number % count) / count;
}

// The counterpart of BirthTime: for the same emitter at time 4, 0.5 seconds of emitting give 1 + 1
// = 2, plus 4 from the first cycle, so numbers 0 to 5 are born. When `over` is 0, the whole count
// appears at once after the delay.
int ParticleEmitter::CountBy(double time, float cycleSeconds) const {
  const double cycles = std::floor(time / cycleSeconds);
  const double emitting = time - cycles * cycleSeconds - delay;
  int inCycle = emitting < 0 ? 0 : count;
  if (emitting >= 0 && emitting < over) inCycle = static_cast<int>(emitting / over * count) + 1;
  return static_cast<int>(cycles) * count + inCycle;
}

// The order of the draws decides which random value each property gets, so adding, dropping or
// moving one changes the look of those after it.
Particle ParticleEmitter::Evaluate(int number, float age, RandomStream chance) const {
  const auto draw = [&chance](const ParticleRange& range) { return range.At(chance.Value()); };
  const float share = age / draw(life);
  if (share >= 1.f) return {};

  // Under drag, `coasted` is the time that the same way would take at the starting speed.
  const float slowed = std::exp(-drag * age);
  const float coasted = drag > 0.f ? (1.f - slowed) / drag : age;
  // Gravity's share of the way: its speed under drag is gravity * coasted, and this is that summed
  // over the age.
  const float fallen = drag > 0.f ? (age - coasted) / drag : age * age / 2.f;

  // Four even particles over 0 to 360 start at 0, 90, 180 and 270; the upper end is left out, so a
  // full circle has no doubled direction.
  const float startAngle =
      even ? angle.At(static_cast<float>(number % count) / static_cast<float>(count)) : draw(angle);
  const Vec2 heading = DirectionOf(startAngle + orbit * age) * Vec2(1.f, squash);
  const float startSpeed = draw(speed);
  Vec2 position = at + heading * (draw(radius) + startSpeed * coasted) + gravity * fallen;
  position.x += area.x * chance.Range(-0.5f, 0.5f);
  position.y += area.y * chance.Range(-0.5f, 0.5f);
  const float phase = chance.Range(0.f, 2.f * kPi);
  // Subtracting the sine at birth makes the sway start from 0 whatever the phase.
  position.x += wobble * (std::sin(phase + age * kWobbleRate) - std::sin(phase));

  float turn = draw(rotation);
  turn += draw(spin) * age;
  // The velocity at this age from speed and gravity; orbit and wobble do not count towards it.
  if (align) turn += AngleOf(heading * startSpeed * slowed + gravity * coasted);

  const Sprite& sprite = sprites[static_cast<std::size_t>(number) % sprites.size()];
  // Dividing by the sprite's width makes the drawn size its width in units, whatever the picture's
  // resolution.
  const Vec2 along = DirectionOf(turn) * (draw(size) * Sample(grow, share) / sprite.Size().x);
  // Runs from 1 through 0 to -1, so the sprite narrows, then shows mirrored.
  const float face = tumble > 0.f ? std::cos(phase + age * tumble * 2.f * kPi) : 1.f;
  Color color = colors[static_cast<std::size_t>(chance.Range(0, static_cast<int>(colors.size())))];
  color.a *= Sample(alpha, share);
  return {&sprite, {along * face, Vec2(-along.y, along.x) * tall, position}, color};
}

std::shared_ptr<const ParticlePreset> ParticlePreset::Find(std::string_view name) {
  const auto found = AllPresets().find(name);
  return found == AllPresets().end() ? nullptr : found->second;
}

std::vector<std::string> ParticlePreset::Names() {
  std::vector<std::string> names;
  for (const auto& [name, preset] : AllPresets()) names.push_back(name);
  return names;
}

}  // namespace engine
