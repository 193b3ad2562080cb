#pragma once

#include <utility>
#include <vector>

#include "foundation/sound/sound_trigger.h"

namespace game {

/// Plays one of a set of sounds when it is set off: each once, in random order, before any repeats. Added by its
/// object's template.
class RandomSoundTrigger : public FeedbackTrigger {
 public:
  RandomSoundTrigger(std::vector<SoundDefine> define, SoundTrigger::ActiveSoundMode mode)
      : FeedbackTrigger(mode), define(std::move(define)) {}

  /// Sounds whenever `object` is switched on.
  static RandomSoundTrigger& OnShow(Object& object, std::vector<SoundDefine> define);

  std::vector<SoundDefine> define;  // at least one
  bool loop = false;

  void Play() override;

 private:
  std::vector<SoundDefine> shuffleDefine;  // those yet to be played in this round
};

}  // namespace game
