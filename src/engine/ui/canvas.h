#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// Puts its object and everything under it on the screen, in interface space (see space.h) and in hierarchy order. A
/// canvas inside another has its own place in the order of drawing and of touches. Unless its object has a rectangle
/// already, it gets one that covers its parent's, or the screen.
class Canvas : public SortingGroup {
 public:
  explicit Canvas(SortingLayer layer = SortingLayer::View, int order = 0);

  /// The camera whose picture it lies on, for ToWorld and FromWorld. Empty for a plain overlay; both are drawn alike.
  Ref<Camera> worldCamera;

  RectTransform& GetRect() const;

  /// Lays out every canvas. Called by the application.
  static void UpdateAll();

 private:
  void OnCreate() override;
  void Apply(DrawState& state) const override;

  Rect laidOutIn;  // the screen, as its last layout saw it
};

}  // namespace engine::ui
