#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static.h"

namespace engine {

/// A shot that the main camera can take. It stands on an object of its own, which it moves after its target. Of the
/// live ones, that of the highest priority drives the main camera, and of equals the one enabled last; when that
/// changes, the view blends over.
class VirtualCamera : public Component {
 public:
  Ref<Object> follow;
  float orthographicSize = 5.f;
  int priority = 0;
  float blendSeconds = 1.f;  // real time that the view takes to come over from another shot

  /// Shares of the screen around its centre. The target moves freely in the dead zone, is eased back to it from the
  /// soft zone, and never leaves that.
  Vec2 deadZone{0.1f, 0.1f};
  Vec2 softZone{0.6f, 0.6f};
  float dampingSeconds = 1.f;  // game time in which the easing is all but done

  /// The part of the world that the view stays in. A view too large for it is centred on it.
  std::optional<Rect> confiner;

  float shakeAmplitude = 0.f;   // world units
  float shakeFrequency = 14.f;  // swings a second

  /// Centres it on its target now, as far as the confiner allows.
  void SnapToTarget();
  /// The centre nearest to that one whose view stays in the confiner.
  Vec2 Confined(Vec2 center) const;

 private:
  friend class CameraRig;

  void OnEnable() override;
  void OnDisable() override;

  void Track();
  Vec2 ViewSize() const;
  Vec2 Shake() const;
};

/// The step of the frame in which the virtual cameras move and the main camera takes its place.
class CameraRig {
 public:
  static void Update();

  /// Raised at the end of that step, before drawing: what must move with the view hears of it in the same frame.
  static inline Static<Event<>> onPlaced;

 private:
  static void Place();
};

}  // namespace engine
