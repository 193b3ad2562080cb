/*
 * Requests its track whenever the object is enabled; PlayMusic ignores the one already current.
 */
#include "foundation/sound/music_trigger.h"

#include "foundation/sound/sound_controller.h"

namespace game {

void MusicTrigger::OnEnable() { SoundController::Ins()->PlayMusic(define); }

}  // namespace game
