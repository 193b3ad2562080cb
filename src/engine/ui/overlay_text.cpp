/*
 * Builds a label on a canvas of its own, with the highest order in the top layer, inset by a
 * margin from the parent's edges.
 */
#include "engine/ui/overlay_text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/space.h"

namespace engine::ui {

Text& AddOverlayText(Object& parent, float pixelSize, Color color) {
  constexpr float kMargin = 8.f;
  auto& rect = AddRect(parent, "OverlayText").Stretch(kMargin);
  rect.Add<Canvas>(SortingLayer::Top, std::numeric_limits<int>::max());
  // Interface units: at 2 pixels per unit, 24 pixels become 12.
  return rect.Add<Text>(TextStyle{.size = pixelSize / PixelsPerUnit(),
                                  .color = color,
                                  .alignment = Anchor::TopRight,
                                  .minScale = 1.f,
                                  .outline = 0.08f,
                                  .richText = false});
}

}  // namespace engine::ui
