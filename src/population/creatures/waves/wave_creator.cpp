/*
 * Keeps the active wave in step with the player's stage. It gathers the triggers below it once,
 * then reacts to game events by setting up, clearing or restarting them. Subclasses decide what
 * leaving a wave and ending a level mean.
 */
#include "population/creatures/waves/wave_creator.h"

#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "population/creatures/creature_book.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/waves/wave_trigger.h"

namespace game {
namespace {

// Stages count from 0 and waves from 1, so stage 0 belongs to wave 1.
int PlayerWave() { return GameController::Ins()->MainChar()->Stage() + 1; }

}  // namespace

void WaveCreator::OnCreate() {
  triggers = GetObject().GetAllInChildren<WaveTrigger>();
  GameEvent::OnLevelRun->Add(this, &WaveCreator::ActivateWave);
  GameEvent::OnMCLevelUp->Add(this, &WaveCreator::FollowPlayerStage);
  GameEvent::OnLevelComplete->Add(this, &WaveCreator::LevelEnd);
  GameEvent::OnLevelRestart->Add(this, &WaveCreator::ClearAll);
  GameEvent::OnCameraRestart->Add(this, &WaveCreator::CameraRestart);
  CreatureBook::WatchFor(specimen->nameCreature);
}

bool WaveCreator::FollowPlayerStage() {
  if (PlayerWave() == curWave) return false;
  // `LeaveWave` must run while `curWave` is still the old wave, since overrides use it to find the
  // triggers to clear.
  LeaveWave();
  curWave = PlayerWave();
  ActivateWave();
  return true;
}

void WaveCreator::ActivateWave() {
  for (const auto& trigger : triggers) {
    if (trigger->wave == curWave) trigger->SetUp(*this, sample);
  }
}

void WaveCreator::LevelEnd() {
  SetLevelEnd(true);
  ClearAll();
}

void WaveCreator::ClearAll() {
  for (const auto& trigger : triggers) trigger->Clear();
}

void WaveCreator::CameraRestart() {
  SetLevelEnd(false);
  if (PlayerWave() != curWave) return;
  for (const auto& trigger : triggers) {
    // `Clear` does not undo a set-up, so triggers of earlier waves start again here too.
    if (trigger->HasBeenSetUp()) trigger->StartSpawning();
  }
}

}  // namespace game
