/*
 * Keeps a list of the canvases created, lays out the live outermost ones, and gives the draw state
 * the transform from interface units to screen pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/core/static.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout.h"
#include "engine/ui/space.h"

namespace engine::ui {
namespace {

Static<std::vector<Ref<Canvas>>> canvases;

}  // namespace

Canvas::Canvas(SortingLayer layer, int order) {
  sorting = {layer, order};
  sortsAtTop = true;
}

RectTransform& Canvas::GetRect() const {
  const auto rect = GetObject().Get<RectTransform>();
  return rect ? *rect : RectOf(GetObject()).Stretch();
}

void Canvas::UpdateAll() {
  // First of all, since the loop below follows each reference without a check.
  std::erase_if(*canvases, [](const auto& canvas) { return !canvas; });
  for (const auto& canvas : *canvases) {
    if (!canvas->IsLive()) continue;
    const auto parent = canvas->GetObject().Parent();
    if (parent && parent->GetInParents<Canvas>()) continue;
    // Remembers the present screen and tells whether it differs from that of this canvas's last
    // layout.
    const bool isNewScreen = std::exchange(canvas->laidOutIn, ScreenBounds()) != ScreenBounds();
    Layout::Update(canvas->GetObject(), false, isNewScreen);
  }
}

void Canvas::OnCreate() {
  GetRect();
  canvases->emplace_back(this);
}

void Canvas::Apply(DrawState& state) const {
  state.toScreen = {{PixelsPerUnit(), 0.f}, {0.f, PixelsPerUnit()}, ToScreen({})};
}

}  // namespace engine::ui
