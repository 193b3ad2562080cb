#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace game {

/// The names of the chapters' looks, in the order of play.
inline constexpr std::array<std::string_view, 7> kChapterLooks{"lagoon", "coral", "kelp", "surface",
                                                               "wreck",  "ice",   "deep"};

/// The stretch of sea that a backdrop dresses, in the coordinates of its root. The sand lies in the lowest two units.
/// The backdrop goes on in every direction, so a camera may look past the bounds.
struct SceneryArea {
  engine::Rect bounds;
  std::optional<float> waterLine;  // with sky above it
  int seed = 0;                    // another number arranges the props differently

  /// The water line, or the top where all is water.
  float Surface() const { return waterLine.value_or(bounds.max.y); }
};

/// The Background order between a backdrop's soft layers and its sharp ones, for what must lie behind the sharp ones
/// yet be drawn with the soft ones.
inline constexpr int kSceneryBehindSharpOrder = -60;

/// A layer of a backdrop, and how far it should follow the camera sideways: 1 with the camera, 0 not at all.
struct SceneryDepth {
  engine::Ref<engine::Object> object;
  float parallaxFactor = 0;
};

/// Builds the backdrop of assets/scenery/<chapter>.json as children of `root`, on the Background sorting layer. The
/// layers are returned from far to near; under a camera that moves, give each a ParallaxLayer. Throws when there is no
/// such chapter.
std::vector<SceneryDepth> BuildScenery(engine::Object& root, std::string_view chapter, const SceneryArea& area);

}  // namespace game
