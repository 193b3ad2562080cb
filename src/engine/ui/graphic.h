#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Something drawn in its object's rectangle. Touches pass through it unless `blocksTouches` is set.
class Graphic : public Drawable {
 public:
  bool blocksTouches = false;  // while it is enabled, however transparent

  RectTransform& GetRect() const { return *(rect ? rect : rect = &RectOf(GetObject())); }
  /// For fitters.
  virtual float PreferredWidth() { return 0.f; }
  virtual float PreferredHeight() { return 0.f; }
  /// Whether a touch at that point of interface space lands on it.
  virtual bool Covers(Vec2 point) const { return GetRect().Contains(point); }

 protected:
  void OnCreate() override { GetRect(); }
  /// Its preferred size has changed.
  void MarkLayoutDirty() const {
    if (rect) rect->MarkLayoutDirty();
  }

 private:
  mutable RectTransform* rect = nullptr;
};

}  // namespace engine::ui
