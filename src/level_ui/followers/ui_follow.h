#pragma once

#include "foundation/prelude.h"

namespace game {

/// Keeps its object on another object of the interface.
class UIFollow : public Component {
 public:
  explicit UIFollow(Ref<Object> target) : target(target) {}

 private:
  void OnLateUpdate() override { GetObject().SetPosition(target->Position()); }

  Ref<Object> target;
};

}  // namespace game
