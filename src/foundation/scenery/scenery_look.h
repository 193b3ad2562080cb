#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace game {

/// A chapter's backdrop as assets/scenery/<chapter>.json describes it. Lengths are world units, and a Vec2 that is not
/// a velocity is a range that each piece draws a value from. Shared by the drawables of one backdrop.
struct SceneryLook {
  /// What a row's `y` is measured from.
  enum class Anchor {
    Ground,   // units above the layer's ground
    Water,    // share of the way from the bottom to the surface
    Surface,  // units above the water line, or above the top where all is water
    Horizon,  // units above the water line; left out without one
    Sky,      // share of the sky's height; left out without a water line
  };

  /// Pieces of one kind, strewn sideways without end. In the file, "like" names an entry of rows.json to start from.
  struct Row {
    std::vector<engine::Sprite> sprites;  // taken in turn
    Anchor anchor = Anchor::Ground;
    float spacing = 1;
    bool tiled = false;  // edge to edge and in step
    engine::Vec2 y{0.f};
    engine::Vec2 scale{1.f};
    engine::Vec2 velocity{0.f};  // what rises or sinks comes back from the other end
    float lean = 0;              // sideways units for each unit of height
    float sway = 0;              // how far the tip swings, as a share of the height
    float bob = 0;
    float pulse = 0;  // the share of its opacity that comes and goes
    engine::Color color;
  };

  struct Ground {
    engine::Sprite sprite;  // repeats sideways; its lowest line goes on downwards
    float height = 0;       // above the bottom of the area
    float swell = 0;
    bool behind = false;  // the rows stand on it rather than rise from behind it
    engine::Color color;
  };

  struct Layer {
    std::string name;
    float parallax = 0;
    bool soft = false;  // far and hazy enough to be drawn at a lower resolution
    /// With a shade, white pictures take the colour of the water behind them, moved that far towards the shade.
    std::optional<engine::Color> shade;
    float shadeAmount = 0;
    std::optional<Ground> ground;
    std::vector<Row> rows;
  };

  std::vector<engine::Color> water;  // evenly from the surface to the bottom
  std::vector<engine::Color> sky;    // evenly from overhead to the horizon
  std::vector<Layer> layers;         // far to near
  engine::Color tint;                // the light on the layers that have colours of their own

  /// `name` is a chapter, or an entry of moods.json, which shows a chapter in another light. Throws a JsonError that
  /// names what is wrong.
  static SceneryLook Load(std::string_view name);

  /// `depth` is 0 at the surface and 1 at the bottom.
  engine::Color WaterAt(float depth) const;
};

}  // namespace game
