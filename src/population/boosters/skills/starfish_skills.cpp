/*
 * Shows a starfish's score as a floating label, reports it and raises the saved count by one. Both
 * skills share Collect and differ in the score they pass.
 */
#include "population/boosters/skills/starfish_skills.h"

#include "data/save/user_save_data.h"
#include "level/fish/fish.h"
#include "level/game_event.h"
#include "level/score/floating_text_controller.h"
#include "population/boosters/booster_controller.h"

namespace game {

void B_Starfish::Collect(int score) const {
  const auto labels = FloatingTextController::Instance();
  // If a fish ate the pickup, the label also gets that fish's text point.
  if (const auto eater = Booster() ? Booster()->EatenByFish() : nullptr) {
    labels->Spawn(Origin(), eater->eatTextVfxPoint->Position(), score);
  } else {
    labels->Spawn(Origin(), score);
  }
  GameEvent::OnFishReport(0, "Starfish");
  ++UserSaveData::Ins()->userInfo.starfishCollected;
}

void B_Starfish::Affect() {
  Collect(static_cast<int>(Value()));
  ShowButtonImpact();
}

void B_Starfish_Mermaid::Affect() {
  // The value is cut to a whole number before multiplying: a Counter of 3 and a value of 50 score
  // 150.
  if (Booster()) Collect(Counter * static_cast<int>(Value()));
}

}  // namespace game
