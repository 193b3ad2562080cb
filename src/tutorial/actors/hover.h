#pragma once

#include "foundation/prelude.h"

namespace game {

/// Keeps its object upright above another, however that one turns; and, with a life, switches it off again after it.
class Hover : public Component {
 public:
  Ref<Object> target;
  Vec2 offset;
  float lifeSeconds = 0.f;  // real time; 0 stays

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  double shownAt = 0.0;
};

}  // namespace game
