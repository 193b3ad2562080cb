#pragma once

#include "foundation/feedback/feedback_trigger.h"
#include "platform/device/shell.h"

namespace game {

/// Plays a haptic preset when it is set off, if the player has vibration on. Added by its object's template.
class VibrationTrigger : public FeedbackTrigger {
 public:
  using ActiveVibrationMode = TriggerMode;

  VibrationTrigger(platform::HapticPreset hapticType, ActiveVibrationMode mode)
      : FeedbackTrigger(mode), hapticType(hapticType) {}

  /// Each adds a trigger to `object`.
  static VibrationTrigger& OnClick(Object& object, platform::HapticPreset preset);
  static VibrationTrigger& OnToggle(Object& object, platform::HapticPreset preset);
  static VibrationTrigger& OnShow(Object& object, platform::HapticPreset preset);

  platform::HapticPreset hapticType;

  void PlayVibration();
  /// Unlike a sound, a vibration answers switching off too.
  void PlayVibrationToggle(bool /*isOn*/) { PlayVibration(); }

 private:
  void Play() override { PlayVibration(); }
  void PlayToggle(bool isOn) override { PlayVibrationToggle(isOn); }
};

}  // namespace game
