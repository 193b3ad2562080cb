/*
 * Runs the shared part of a four-step spotlight tutorial: BeginStep replaces the previous hole and
 * hand with those of the new step and brings the hand out when the hole has closed in, while
 * OnUpdate keeps the first pair on its point.
 */
#include "lobby/features/spotlight_feature.h"

#include "lobby/features/inverse_mask_anim.h"

namespace game {

void SpotlightFeature::BeginStep(int number, Vec2 target, Callback<> onClosedIn) {
  step = number;
  inverseMask->SetActive(true);
  // Step 1 has no predecessor: SpotlightOf(0) would index far past the array, and `at` would
  // throw.
  if (number > 1) {
    SpotlightOf(number - 1).hole->Deactive();
    HideHand(number - 1);
  }
  const Spotlight& spotlight = SpotlightOf(number);
  spotlight.hand->SetPosition(target);
  spotlight.hole->Active(target, {this, [hand = spotlight.hand, onClosedIn] {
                                    hand->SetActive(true);
                                    onClosedIn();
                                  }});
}

void SpotlightFeature::HideHand(int number) { SpotlightOf(number).hand->SetActive(false); }

void SpotlightFeature::HideSpotlights() {
  inverseMask->SetActive(false);
  for (const Spotlight& each : spotlights) {
    each.hole->Deactive();
    each.hand->SetActive(false);
  }
}

void SpotlightFeature::OnUpdate() {
  if (step != 1) return;
  SpotlightOf(1).hole->GetObject().SetPosition(inverseMask1Point->Position2D());
  SpotlightOf(1).hand->SetPosition(inverseMask1Point->Position2D());
}

}  // namespace game
