#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine::ui {

/// A spotlight: covers its rectangle with its colour and swallows touches there, but for one soft-edged hole. The hole
/// is the ellipse in the rectangle of the last of `holes` that is active, wherever that stands and however it is
/// scaled.
class InverseMask : public Graphic {
 public:
  explicit InverseMask(Color cover);

  std::vector<Ref<RectTransform>> holes;
  /// Whether touches in the hole reach what lies below it. A hole that is still closing in on its control may cover
  /// others, so it swallows them until it has.
  bool holeLetsTouchesThrough = true;

  bool Covers(Vec2 point) const override;

 private:
  void Draw(DrawList& list) override;
  RectTransform* Hole() const;
};

}  // namespace engine::ui
