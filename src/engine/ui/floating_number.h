#pragma once

#include <string>

#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Makes the text on its object pop up, rise and fade out, on game time, and then switches the object off.
class FloatingNumber : public Element {
 public:
  float seconds = 1.f;
  float rise = 160.f;

  /// Runs a copy of `sample`, whose root has a Text and this component, at a local point of `parent`. Finished copies
  /// there are used again.
  static FloatingNumber& Spawn(const Template& sample, Object& parent, Vec2 localPoint, std::string_view text,
                               Color color);

 private:
  void OnUpdate() override;
  void Pose();

  std::size_t templateId = 0;
  Vec2 start;
  float age = 0.f;
};

}  // namespace engine::ui
