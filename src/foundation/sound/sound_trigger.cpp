/*
 * Attaches sound triggers to objects and passes what they play to the SoundController. Click and
 * toggle sounds reuse a trigger of the same mode, while OnShow and OnCall add a new one each time,
 * so several of those can sit on one object.
 */
#include "foundation/sound/sound_trigger.h"

#include "foundation/sound/sound_controller.h"

namespace game {
namespace {

SoundTrigger& SetControlSound(Object& object, SoundDefine define, TriggerMode mode) {
  for (const auto& component : object.Components()) {
    auto* trigger = dynamic_cast<SoundTrigger*>(component.get());
    // Other modes are passed over, so a click sound and a toggle sound can exist side by side.
    if (!trigger || trigger->mode != mode) continue;
    // Only the sound changes; the trigger keeps its loop setting.
    trigger->define = define;
    return *trigger;
  }
  return object.Add<SoundTrigger>(define, mode);
}

}  // namespace

SoundTrigger& SoundTrigger::OnClick(Object& object, SoundDefine define) {
  return SetControlSound(object, define, TriggerMode::Button);
}

SoundTrigger& SoundTrigger::OnToggle(Object& object, SoundDefine define) {
  return SetControlSound(object, define, TriggerMode::Toggle);
}

SoundTrigger& SoundTrigger::OnShow(Object& object, SoundDefine define) {
  return object.Add<SoundTrigger>(define, TriggerMode::Enable);
}

SoundTrigger& SoundTrigger::OnCall(Object& object, SoundDefine define) {
  return object.Add<SoundTrigger>(define, TriggerMode::None);
}

void SoundTrigger::PlayDefine(SoundDefine define, bool loop) {
  const auto controller = SoundController::Ins();
  if (!controller) return;  // the game is quitting
  if (loop) {
    controller->PlaySoundLoop(define);
  } else {
    controller->PlaySound(define);
  }
}

}  // namespace game
