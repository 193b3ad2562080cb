/*
 * Starts BG1, then flips the music switch on each press of Q.
 */
#include "foundation/sound/test_sound.h"

#include "data/save/user_save_data.h"
#include "engine/input/input.h"
#include "foundation/sound/sound_controller.h"

namespace game {

void TestSound::OnStart() { SoundController::Ins()->PlayMusic(SoundDefine::BG1); }

void TestSound::OnUpdate() {
  if (!engine::Input::WasPressed(engine::Key::Q)) return;
  // A reference, so the flip lands in the save data itself; the mixer has to be told separately
  // below.
  bool& isMusicOn = UserSaveData::Ins()->isMusicOn;
  isMusicOn = !isMusicOn;
  SoundController::Ins()->Music(isMusicOn);
}

}  // namespace game
