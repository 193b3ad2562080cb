#pragma once

#include <array>

#include "foundation/prelude.h"

namespace engine {
class Light2D;
}

namespace game {

/// The circle of light around the player on a dark map, which the light pickups widen for a while. Placed by the map;
/// its size is its object's scale.
class LightFollowTarget : public Component {
 public:
  enum class LevelLight { Stage_0, Stage_1, Stage_2, Stage_3 };

  Ref<engine::Light2D> light2D;
  std::array<float, 4> scalesLight{1.f, 1.4f, 1.75f, 3.5f};  // by stage
  float scaleUpDuration = 0.5f;
  float pauseScaleDuration = 2.f;
  float scaleDownToZeroDuration = 2.f;

  /// Follows `followed` from now on, and answers the light pickups.
  void Setup(Ref<Object> followed);
  /// Closes in to the current stage.
  void ActiveLight(float delay, float duration);
  /// To the widest stage, and one stage up. Both hold for the light's own time, not the pickup's.
  void LightAll();
  void LightUp();

  LevelLight CurLevel() const { return curLevel; }

 private:
  void OnLateUpdate() override;

  void SetLight();
  void FollowShrinking();
  float StageScale() const { return scalesLight[static_cast<std::size_t>(curLevel)]; }

  Ref<Object> target;
  LevelLight curLevel = LevelLight::Stage_0;
  Tween sequence;
};

}  // namespace game
