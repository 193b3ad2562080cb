#pragma once

#include <array>

#include "lobby/features/lobby_feature.h"

namespace game {

class InverseMaskAnim;

/// A feature that is unlocked by a tutorial of four steps. In each the screen darkens but for a hole over one control,
/// and a hand points there once the hole has closed in.
class SpotlightFeature : public LobbyFeature {
 public:
  static constexpr int kSteps = 4;

  struct Spotlight {
    Ref<InverseMaskAnim> hole;
    Ref<Object> hand;
  };

  Ref<Object> inverseMask;  // the dark overlay
  std::array<Spotlight, kSteps> spotlights;
  Ref<Object> inverseMask1Point;  // the feature's button, which the first hole follows
  Ref<ui::Button> shopBtn, inventoryFeature, fishBookFeature, playBtn;
  Ref<ui::Button> closeBtn;  // of the dialog that the tutorial leads through
  Event<> onComplete;

 protected:
  /// Ends the spotlight before, and starts that of step `number`, from 1, on `target`.
  void BeginStep(int number, Vec2 target, Callback<> onClosedIn = {});
  void HideHand(int number);
  void HideSpotlights();

  int step = 0;

 private:
  void OnUpdate() override;

  Spotlight& SpotlightOf(int number) { return spotlights.at(static_cast<std::size_t>(number - 1)); }
};

}  // namespace game
