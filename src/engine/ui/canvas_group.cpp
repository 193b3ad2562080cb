/*
 * Narrows the draw state for a branch: alphas multiply, so 0.5 inside 0.5 gives 0.25, and clip
 * rectangles intersect.
 */
#include "engine/ui/canvas_group.h"

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void CanvasGroup::Apply(DrawState& state) const { state.tint.a *= alpha; }

void Mask::OnCreate() { RectOf(GetObject()); }

void Mask::Apply(DrawState& state) const {
  state.clip = state.clip.Intersection(state.toScreen.Bounds(RectOf(GetObject()).Bounds()));
}

}  // namespace engine::ui
