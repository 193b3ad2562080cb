#pragma once

#include <vector>

#include "population/paths/spline_size_runtime.h"

namespace game {

/// The list of the level's paths, for a path fish that was given none of its own. Part of the map.
class SplineController : public Component {
 public:
  std::vector<Ref<SplineSizeRuntime>> splines;

  /// Empty when the scene has none.
  static Ref<SplineController> Instance();

  /// Both are empty when there are no paths.
  Ref<SplineSizeRuntime> GetRandomSplineSize() const;
  Ref<engine::Spline> GetRandomSpline() const;

 private:
  static inline Static<Ref<SplineController>> instance;
};

}  // namespace game
