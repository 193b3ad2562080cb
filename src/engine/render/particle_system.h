#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"

namespace engine {

struct ParticleEmitter;
struct ParticlePreset;

/// Plays one of the effects of assets/effects/, at its object's place and scale. Each particle is worked out from its
/// age only when it is drawn, so an effect costs next to nothing otherwise, and ends at the same time either way.
///
///     auto& stars = ParticleSystem::Attach(head, "stun");      // on a child object; plays whenever that is switched
///     on pool.RequireObject(ParticleSystem::TemplateOf("splash"));  // switches itself off when it is over
class ParticleSystem : public Drawable {
 public:
  /// An unknown name is a fault, and shows nothing.
  explicit ParticleSystem(std::string_view presetName);

  /// Adds a child object, named after the effect, that carries it. `active` is that object's flag.
  static ParticleSystem& Attach(Object& parent, std::string_view presetName, bool active = true);
  /// The same inside a canvas: a world unit becomes 100 reference units, time is real, and it sorts like a widget.
  static ParticleSystem& AttachToInterface(Object& parent, std::string_view presetName, bool active = true);
  /// An object with just this effect, for a pool.
  static Template TemplateOf(std::string_view presetName);

  bool loop = false;  // starts as the preset says
  bool playOnEnable = true;
  bool deactivateWhenDone = true;  // switches its object off once the last particle is gone
  float unitSize = 1.f;            // local units for one unit of the preset
  Clock clock = Clock::Game;

  /// Starts from the beginning.
  void Play();
  /// Emits no more; the particles that there are live out their time.
  void Stop();
  /// From Play until the last particle is gone.
  bool IsPlaying() const { return playing; }

 private:
  /// Where the object was when each living particle of a trailing emitter was born.
  struct Trail {
    std::vector<Affine> births;  // a ring, by particle number
    int recorded = 0;
  };

  void OnEnable() override;
  void OnDisable() override { playing = false; }
  void OnLateUpdate() override;
  void Draw(DrawList& list) override;

  void RecordTrails();
  void DrawEmitter(DrawList& list, std::size_t index) const;
  /// How many particles the emitter has let out since Play.
  int BornCount(const ParticleEmitter& emitter) const;
  bool IsOver() const;
  Affine Placement() const;

  std::shared_ptr<const ParticlePreset> preset;
  std::vector<Trail> trails;  // one for each emitter
  std::uint64_t seed = 0;
  double time = 0;      // since Play
  double stopTime = 0;  // when emission ends, or ended
  bool playing = false;
  bool stopped = false;
};

}  // namespace engine
