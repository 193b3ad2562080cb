/*
 * Works out particles afresh from their number, age and a seed, so little is stored beyond the
 * clock, the end of emission and, for trailing emitters, the placements at birth. Play resets
 * these, OnLateUpdate moves them on, and Draw turns the time into the range of particle numbers
 * that may still be alive. Emitters and trails are matched by index.
 */
#include "engine/render/particle_system.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_preset.h"

namespace engine {
namespace {

constexpr float kInterfaceUnit = 100.f;

// Emission ends just short of a cycle's end, where the next cycle's first particles would be born.
constexpr double kInstant = 1e-6;

/// The most particles of an emitter that can be alive at once, or a few more.
std::size_t Capacity(const ParticleEmitter& emitter, float cycleSeconds) {
  // With 10 particles in a cycle of 1 second and lives up to 2.5 seconds, three cycles can
  // overlap, which makes 30.
  return static_cast<std::size_t>(emitter.count) * (static_cast<std::size_t>(emitter.life.max / cycleSeconds) + 1);
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view presetName) : preset(ParticlePreset::Find(presetName)) {
  if (!preset) {
    Fault("There is no effect named {}", presetName);
    // An empty preset takes its place, so that no other method has to check for null.
    preset = std::make_shared<ParticlePreset>();
  }
  loop = preset->loop;
  sorting.layer = preset->layer;
  for (const ParticleEmitter& emitter : preset->emitters) {
    trails.emplace_back().births.resize(emitter.trail ? Capacity(emitter, preset->duration) : 0);
  }
}

ParticleSystem& ParticleSystem::Attach(Object& parent, std::string_view presetName, bool active) {
  Object& child = parent.AddChild(std::string(presetName));
  child.SetActive(active);
  return child.Add<ParticleSystem>(presetName);
}

ParticleSystem& ParticleSystem::AttachToInterface(Object& parent, std::string_view presetName, bool active) {
  ParticleSystem& system = Attach(parent, presetName, active);
  system.unitSize = kInterfaceUnit;
  system.clock = Clock::Real;
  system.sorting = {};
  return system;
}

Template ParticleSystem::TemplateOf(std::string_view presetName) {
  std::string name(presetName);
  return {"Effects/" + name, [name](Object& root) { root.Add<ParticleSystem>(name); }};
}

void ParticleSystem::Play() {
  seed = Random::Visual().Next();
  time = 0;
  stopTime = preset->duration - kInstant;
  playing = true;
  stopped = false;
  for (Trail& trail : trails) trail.recorded = 0;
}

void ParticleSystem::Stop() {
  stopped = true;
  // The earlier time wins, so a late or repeated Stop never lengthens the emission.
  stopTime = std::min(stopTime, time);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnLateUpdate() {
  if (!playing) return;
  time += Time::Delta(clock);
  if (loop && !stopped) {
    // While looping, the end of emission moves along with the cycle: at 2.5 seconds with a cycle
    // of 1 it lies just short of 3. Stop freezes it, and only then is IsOver asked.
    stopTime = (std::floor(time / preset->duration) + 1) * preset->duration - kInstant;
  } else if (IsOver()) {
    playing = false;
    if (deactivateWhenDone) GetObject().SetActive(false);
    return;
  }
  RecordTrails();
}

bool ParticleSystem::IsOver() const {
  return std::ranges::all_of(preset->emitters, [this](const ParticleEmitter& emitter) {
    const int total = emitter.CountBy(stopTime, preset->duration);
    // Lives differ, so the last particle is granted the longest one. With none born, its number
    // would be -1.
    return total == 0 || time >= emitter.BirthTime(total - 1, preset->duration) + emitter.life.max;
  });
}

int ParticleSystem::BornCount(const ParticleEmitter& emitter) const {
  return emitter.CountBy(std::min(time, stopTime), preset->duration);
}

Affine ParticleSystem::Placement() const {
  const Affine& world = GetObject().WorldMatrix();
  const float scale = unitSize * preset->scale;
  if (preset->turns) return {world.x * scale, world.y * scale, world.origin};
  // Only the length of the y axis is kept, so the object's rotation and mirroring do not reach the
  // particles.
  const float size = Length(world.y) * scale;
  return {{size, 0.f}, {0.f, size}, world.origin};
}

void ParticleSystem::RecordTrails() {
  for (std::size_t i = 0; i < trails.size(); ++i) {
    Trail& trail = trails[i];
    if (trail.births.empty()) continue;
    for (const int born = BornCount(preset->emitters[i]); trail.recorded < born; ++trail.recorded) {
      // All particles born since the last frame get the present placement. In a ring of 30,
      // particle 30 takes the slot of particle 0, whose life is over by then.
      trail.births[static_cast<std::size_t>(trail.recorded) % trail.births.size()] = Placement();
    }
  }
}

void ParticleSystem::Draw(DrawList& list) {
  if (!playing) return;
  for (std::size_t i = 0; i < preset->emitters.size(); ++i) DrawEmitter(list, i);
}

void ParticleSystem::DrawEmitter(DrawList& list, std::size_t index) const {
  const ParticleEmitter& emitter = preset->emitters[index];
  const Trail& trail = trails[index];
  list.state.blend = emitter.additive ? Blend::Additive : Blend::Alpha;
  list.matrix = Placement();

  // A trailing emitter goes no further than what is recorded: right after Play a particle may
  // count as born while its slot is still unwritten.
  const int end = emitter.trail ? trail.recorded : BornCount(emitter);
  // At 5 seconds with lives up to 2, whatever was born by second 3 is passed over.
  const int gone = time > emitter.life.max ? emitter.CountBy(time - emitter.life.max, preset->duration) : 0;
  for (int number = gone; number < end; ++number) {
    const auto slot = static_cast<std::size_t>(number);
    const auto age = static_cast<float>(std::max(time - emitter.BirthTime(number, preset->duration), 0.0));
    // Emitter and number give each particle a seed of its own, so it meets the same chances in
    // every frame without storing them.
    const RandomStream chance(RandomStream(seed + (index << 32) + slot).Next());
    const Particle particle = emitter.Evaluate(number, age, chance);
    if (!particle.sprite) continue;
    if (emitter.trail) list.matrix = trail.births[slot % trail.births.size()];
    list.Picture(*particle.sprite, particle.placement, particle.color);
  }
}

}  // namespace engine
