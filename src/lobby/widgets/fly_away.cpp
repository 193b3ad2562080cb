/*
 * Builds one real-time sequence that swells an item, then moves, turns and shrinks it together,
 * and reports the arrival and the end through two callbacks.
 */
#include "lobby/widgets/fly_away.h"

#include "foundation/ext/number_ext.h"

namespace game {
namespace {

constexpr float kSwellScale = 1.05f;
constexpr float kSwellSeconds = 0.3f;
// Later than the end of the swell at 0.3 s, so the two scale tweens do not overlap.
constexpr float kTakeOff = 0.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kEndScale = 0.2f;

}  // namespace

void FlyAway(Object& item, float delay, Vec2 destination, Callback<> onMoveDone, Callback<> onAnimDone) {
  // Measured at the call: an item that moves during the delay still turns to this angle.
  const float heading = NumberExt::AngleFollowDirection2D(destination - item.Position2D()) + 180.f;
  const float takeOff = delay + kTakeOff;
  Tween::Sequence(item)
      .RealTime()
      .Insert(delay, Tween::Scale(item, kSwellScale, kSwellSeconds).Ease(Ease::OutBack))
      .Insert(takeOff,
              Tween::Move(item, destination, kFlightSeconds).Ease(Ease::InBack).OnComplete(std::move(onMoveDone)))
      .Insert(takeOff, Tween::Rotate(item, engine::DeltaAngle(0.f, heading), kTurnSeconds).Ease(Ease::Flash))
      .Insert(takeOff, Tween::Scale(item, kEndScale, kFlightSeconds).Ease(Ease::Linear))
      .OnComplete(item, [&item, onAnimDone = std::move(onAnimDone)] {
        // Called while the item is still active.
        onAnimDone();
        item.SetActive(false);
      });
}

}  // namespace game
