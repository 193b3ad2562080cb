#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "population/paths/spline_size_runtime.h"

namespace game {

/// A map as its file in assets/maps/ describes it, with the presets that it names filled in. docs/maps.md explains
/// each piece. Everything is in world units.
struct MapLayout {
  struct Path {
    std::vector<Vec2> points;
    float size = 1.f;
    bool fly = false;
    std::array<std::vector<SplineSizeRuntime::SplineData>, 3> waves;
  };

  std::string scenery;
  int seed = 0;
  std::optional<Color> darkness;
  static constexpr Color kWarmGlow = Color::Hex(0xfff6e0);  // what a bare strength tints
  /// The tint that the player's light on a dark map adds to the water around it, as strong as its alpha (0 for none).
  Color glow = kWarmGlow.WithAlpha(0.f);

  Rect bounds;
  Rect view;
  Rect leftSpawnZone;
  Rect rightSpawnZone;
  Rect movementZone;
  Rect boosterSpawnZone;
  Rect schoolLimits;
  Vec2 rebirthPoint;
  std::optional<float> waterLine;
  std::optional<float> flyAwayHeight;

  std::vector<Path> paths;
  Json creatures;

  /// The names of the packaged maps.
  static std::vector<std::string> Names();
  /// Both throw a JsonError that names the file and the piece that is missing or wrong.
  static MapLayout Load(std::string_view name);
  static MapLayout Read(const Json& file);
};

}  // namespace game
