#pragma once

#include <vector>

#include "level/scene_instance.h"
#include "population/paths/spline_size_runtime.h"

namespace game {

/// The list of the level's paths, for a path fish that was given none of its own. Part of the map.
class SplineController : public Component, public SceneInstance<SplineController> {
 public:
  std::vector<Ref<SplineSizeRuntime>> splines;

  /// Both are empty when there are no paths.
  Ref<SplineSizeRuntime> GetRandomSplineSize() const;
  Ref<engine::Spline> GetRandomSpline() const;
};

}  // namespace game
