#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class Json;
class RandomStream;

/// A value that each particle draws for itself. Written as a number or as [min, max].
struct ParticleRange {
  float min = 0;
  float max = 0;

  float At(float share) const { return Lerp(min, max, share); }
};
void FromJson(const Json& json, ParticleRange& range);

/// One particle as it looks at some age, in the units of its preset.
struct Particle {
  const Sprite* sprite = nullptr;  // null once it is gone
  Affine placement;
  Color color;
};

/// One kind of particle within an effect. Lengths are world units at scale 1, times seconds, angles degrees. A curve
/// is a list of values that are spread evenly over a particle's life.
struct ParticleEmitter {
  std::vector<Sprite> sprites;         // taken in turn
  std::vector<Color> colors{Color()};  // one is drawn for each particle
  bool additive = false;

  // In each cycle of the effect, `count` particles are born from `delay` on, evenly over `over` seconds.
  int count = 1;
  float delay = 0;
  float over = 0;
  ParticleRange life{1, 1};
  bool trail = false;  // stays where it was born when the object moves on

  // It starts `radius` from a point of the box `area` around `at`, and heads on in the same direction.
  Vec2 at;
  Vec2 area;
  ParticleRange angle{0, 360};
  bool even = false;  // the particles of a cycle share out `angle` instead of drawing from it
  ParticleRange radius;
  ParticleRange speed;
  float drag = 0;  // a second
  Vec2 gravity;
  float orbit = 0;   // turn of its direction, a second
  float squash = 1;  // flattens the radius and the speed along y
  float wobble = 0;  // sideways

  ParticleRange size{1, 1};  // its width
  float tall = 1;            // stretches the sprite along its y
  std::vector<float> grow{1};
  std::vector<float> alpha{1};
  ParticleRange rotation;
  ParticleRange spin;
  bool align = false;  // its x points the way it moves
  float tumble = 0;    // turns a second about its own y, like a coin

  /// When the particle of that number is born, counting through all cycles.
  double BirthTime(int number, float cycleSeconds) const;
  /// How many are born up to and including `time`.
  int CountBy(double time, float cycleSeconds) const;
  /// `chance` must be seeded alike whenever the same particle is asked for.
  Particle Evaluate(int number, float age, RandomStream chance) const;

  void Fields(auto& field) {
    field("sprites", sprites);
    field("colors", colors);
    field("additive", additive);
    field("count", count);
    field("delay", delay);
    field("over", over);
    field("life", life);
    field("trail", trail);
    field("at", at);
    field("area", area);
    field("angle", angle);
    field("even", even);
    field("radius", radius);
    field("speed", speed);
    field("drag", drag);
    field("gravity", gravity);
    field("orbit", orbit);
    field("squash", squash);
    field("wobble", wobble);
    field("size", size);
    field("tall", tall);
    field("grow", grow);
    field("alpha", alpha);
    field("rotation", rotation);
    field("spin", spin);
    field("align", align);
    field("tumble", tumble);
  }
};

/// A named effect, from the "effects" of a file in assets/effects/. An effect may be `like` another of its file, and
/// an emitter `like` one of the "emitters" of emitters.json; they then only say what differs.
struct ParticlePreset {
  float duration = 1;  // of one cycle
  bool loop = false;
  bool turns = false;  // with its object, and is mirrored with it; else it stays upright
  float scale = 1;
  SortingLayer layer = SortingLayer::Effects;
  std::vector<ParticleEmitter> emitters;  // back to front

  /// Null when there is none of that name.
  static std::shared_ptr<const ParticlePreset> Find(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace engine
