#pragma once

#include "foundation/feedback/feedback_trigger.h"
#include "foundation/sound/sound_define.h"

namespace game {

/// Plays one sound when it is set off. Added by its object's template.
class SoundTrigger : public FeedbackTrigger {
 public:
  using ActiveSoundMode = TriggerMode;

  SoundTrigger(SoundDefine define, ActiveSoundMode mode) : FeedbackTrigger(mode), define(define) {}

  /// A control has one sound: each of these replaces the one that it had, such as the kit's plain click.
  static SoundTrigger& OnClick(Object& object, SoundDefine define);
  static SoundTrigger& OnToggle(Object& object, SoundDefine define);
  /// Sounds whenever `object` is switched on.
  static SoundTrigger& OnShow(Object& object, SoundDefine define);
  /// Sounds only on PlayWithEvent.
  static SoundTrigger& OnCall(Object& object, SoundDefine define);

  SoundDefine define;
  bool loop = false;

  void PlayWithEvent() { Play(); }

  /// What every sound trigger does when it is set off.
  static void PlayDefine(SoundDefine define, bool loop);

 private:
  void Play() override { PlayDefine(define, loop); }
};

}  // namespace game
