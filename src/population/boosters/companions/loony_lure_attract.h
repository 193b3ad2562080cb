#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Fish;

/// A lure on a line, reeled across the map with the bigger fish after it. It comes from the level's pool, and switches
/// itself off on arrival.
class LoonyLureAttract : public Component {
 public:
  Ref<Body> rigid;
  Ref<engine::LineRenderer> line;
  Ref<Object> model;
  // The model's pose for each direction. The lure itself is turned to point at its goal.
  Vec3 eulerLeftToRight;
  Vec3 localPosLeftToRight;
  Vec3 eulerRightToLeft;
  Vec3 localPosRightToLeft;

  /// Starts from where it has been placed.
  void SetUp(const Vec3& endPoint, float duration, const std::vector<Ref<Fish>>& allFish);

 private:
  void OnLateUpdate() override;
};

}  // namespace game
