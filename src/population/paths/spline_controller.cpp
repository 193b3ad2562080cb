/*
 * Draws a random path, or just its spline, from the map's list, and null when it is empty.
 */
#include "population/paths/spline_controller.h"

#include "foundation/ext/list_ext.h"

namespace game {

Ref<SplineSizeRuntime> SplineController::GetRandomSplineSize() const { return ListExt::Random(splines); }

Ref<engine::Spline> SplineController::GetRandomSpline() const {
  const auto path = GetRandomSplineSize();
  return path ? path->spline : nullptr;
}

}  // namespace game
