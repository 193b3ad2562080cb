#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

class Fish;

/// The cone of the player's suck. It is switched on for one use, and draws in the fish, pickups and creatures that it
/// touches; its object stands at the mouth.
class FieldOfView : public Component {
 public:
  /// The layer of the detector that sucked things must reach, and how near they must come.
  static constexpr int kDetectorLayer = 10;
  static constexpr float kDetectorReach = 0.2f;

  Ref<Fish> parent;
  float suckDuration = 0.f;
  float speedSucked = 0.f;  // units a second

  // The shape, in its object's units and degrees: from `startingAngle` clockwise.
  float fov = 60.f;
  float viewDistance = 5.f;
  Vec3 origin;
  float startingAngle = 30.f;
  Ref<Collider> edgeCollider;

  /// Gives the collider its shape.
  void SetUp();
  /// Opens it for `duration` real seconds; for good when that is 0 or less.
  void ActiveBlackHole(float duration, float speed, Callback<> onDone);
  /// Whether something at `point` has reached the player's suck detector.
  bool HasSwallowed(Vec2 point) const;

 private:
  void OnCreate() override { GetObject().SetActive(false); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  /// False for a collider of a kind that cannot be sucked.
  bool Suck(Collider& other);

  std::vector<Ref<Collider>> collistionDetect;  // handled in this use
  Tween closing;
};

}  // namespace game
