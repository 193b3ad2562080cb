#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

/// One interface object as the player meets it.
struct VisibleObject {
  Ref<Object> object;
  int depth = 0;           // below its top canvas
  std::string text;        // of its own label, without tags
  Rect screenRect;         // pixels from the bottom left, cut to its masks and the screen
  bool isControl = false;  // it has a pointer handler that would react now
};

/// Looks at the interface from outside, for tests and tools.
class Inspector {
 public:
  /// Every rectangle under a canvas that is active, not faded out and not wholly clipped: the top canvases from back to
  /// front, each in hierarchy order.
  static std::vector<VisibleObject> Visible();
  /// The object that a finger at that screen point would land on; empty when it would meet none.
  static Ref<Object> HitAt(Vec2 screenPoint);
  /// The object whose handlers would get that press: the one hit or an ancestor.
  static Ref<Object> PressedAt(Vec2 screenPoint);
};

}  // namespace engine::ui
