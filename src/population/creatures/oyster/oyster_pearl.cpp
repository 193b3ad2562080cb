/*
 * Handles the player's bite of a pearl: it pays out score and experience, then shrinks the pearl
 * into the mouth and switches it off. Bites by other fish are ignored.
 */
#include "population/creatures/oyster/oyster_pearl.h"

#include "engine/anim/bone_follower.h"
#include "level/fish/fish.h"
#include "level/game_controller.h"
#include "level/in_game_define.h"
#include "level/score/floating_text_controller.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/oyster/oyster_trigger.h"

namespace game {
namespace {

constexpr float kSwallowSeconds = 0.3f;

}  // namespace

void OysterPearl::OnEnable() {
  isEaten = false;
  // Eating it switched the follower off, so a pearl that is shown again must be tied to its bone
  // anew.
  boneFollower->SetEnabled(true);
}

void OysterPearl::BeingEaten(FishCollideWith& eater) {
  if (isEaten || !eater.IsMain()) return;
  // The pearl stays active for 0.3 seconds while it is swallowed, and this flag keeps a second
  // bite from paying again.
  isEaten = true;
  Fish& player = *eater.parent;
  const Vec3 mouth = eater.GetObject().Position();
  trigger->PlayVfxEatPearl(mouth, isBlack);
  // The bone would otherwise go on placing the pearl against the tweens below.
  boneFollower->SetEnabled(false);

  FloatingTextController::Instance()->Spawn(GetObject().Position(), player.eatTextVfxPoint->Position(), score);
  if (GameController::Ins()->Mode() == GameMode::Normal && !exp.empty()) {
    const auto stage = static_cast<std::size_t>(InGameDefine::GetIdxWithMainCharacterLevel(player.Level()));
    // With four entries, stage 1 reads the second and stage 6 is held to index 3, the last. The
    // check for an empty list above keeps `size() - 1` from wrapping round.
    player.GainExp(static_cast<float>(exp[std::min(stage, exp.size() - 1)]));
  }

  Tween::Scale(GetObject(), 0.f, kSwallowSeconds);
  Tween::Move(GetObject(), mouth, kSwallowSeconds).OnComplete(this, [this] { GetObject().SetActive(false); });
  controller->ReportMeeting();
}

}  // namespace game
