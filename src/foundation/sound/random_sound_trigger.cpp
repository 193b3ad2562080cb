/*
 * Plays sounds off a shuffled copy of the set and refills it only once it is empty, so a change to
 * the set waits for the next round.
 */
#include "foundation/sound/random_sound_trigger.h"

#include "foundation/ext/list_ext.h"

namespace game {

RandomSoundTrigger& RandomSoundTrigger::OnShow(Object& object, std::vector<SoundDefine> define) {
  return object.Add<RandomSoundTrigger>(std::move(define), TriggerMode::Enable);
}

void RandomSoundTrigger::Play() {
  if (shuffleDefine.empty()) {
    shuffleDefine = define;
    ListExt::Shuffle(shuffleDefine);
  }
  SoundTrigger::PlayDefine(ListExt::Shift(shuffleDefine), loop);
}

}  // namespace game
