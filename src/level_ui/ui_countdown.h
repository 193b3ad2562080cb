#pragma once

#include <cstdint>

#include "foundation/prelude.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// The interface's countdown, in one of two roles: a text that ticks off seconds, or a mask that drains over a button
/// while it cools down. Both run on game time, and any of its parts may be missing.
class UICountdown : public Component {
 public:
  Ref<ui::Button> btnActive;
  Ref<ui::Image> maskCDImg;
  Ref<ui::Text> timeTxt;
  Color _alertColor;  // for the last ten seconds
  Color _normalColor;
  Event<> onCdDone;

  // The ticking text reads "01:05", or "65s" with `isSeconds`.

  bool IsRemindCd() const { return totalTime > 0; }
  std::int64_t TotalTime() const { return totalTime; }
  /// Only writes the text.
  void SetUp(std::int64_t seconds, bool isSeconds);
  /// Sets the time without starting it; a running count goes on from there.
  void UpdateCountdown(std::int64_t seconds, bool isAdditive, bool isSeconds);
  void SetCountdownAnim(std::int64_t seconds, bool isAdditive, bool isSeconds, bool hideWhenDone);

  // A cooldown is ignored while another runs, and when it has no length.

  /// At the end the mask goes.
  void SetDeactive(float seconds);
  /// At the end the whole widget goes.
  void SetCountdownAnim(float seconds);

  void ForceHide();
  /// Frees the button and stops the text where it stands, without raising `onCdDone`.
  void ForceStopCd();

 private:
  Routine Tick(bool isSeconds, bool hideWhenDone);
  void WriteTime(std::int64_t seconds, bool isSeconds);
  void StartCooldown(float seconds, bool hideWhenDone);
  void SetCoolingDown(bool value);
  void Stop();

  bool isCd = false;
  std::int64_t totalTime = 0;
  RoutineHandle ticking;
  Tween tween;
};

}  // namespace game
