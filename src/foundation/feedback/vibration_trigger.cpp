/*
 * The static helpers attach a trigger with a fixed mode, and the base class then routes its event
 * to PlayVibration, which asks the device for the stored preset.
 */
#include "foundation/feedback/vibration_trigger.h"

#include "data/save/user_save_data.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

VibrationTrigger& VibrationTrigger::OnClick(Object& object, platform::HapticPreset preset) {
  // The arguments follow the constructor's order: preset first, then mode.
  return object.Add<VibrationTrigger>(preset, TriggerMode::Button);
}

VibrationTrigger& VibrationTrigger::OnToggle(Object& object, platform::HapticPreset preset) {
  return object.Add<VibrationTrigger>(preset, TriggerMode::Toggle);
}

VibrationTrigger& VibrationTrigger::OnShow(Object& object, platform::HapticPreset preset) {
  return object.Add<VibrationTrigger>(preset, TriggerMode::Enable);
}

void VibrationTrigger::PlayVibration() {
  // The setting is read at every play, so a change counts from the next one.
  if (!UserSaveData::Ins()->isVirateOn) return;
  platform::Services::Get().device.Vibrate(hapticType);
  Log::Error("Virate On With: {}", engine::EnumName(hapticType));
}

}  // namespace game
