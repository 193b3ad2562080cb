#pragma once

#include "foundation/prelude.h"

namespace game {

class MainCharacter;
class UIIngame;

/// What an offer before play grants the player's fish once it lands: growth stages, then experience.
struct HeadStart {
  int levels = 0;
  float exp = 0.f;
};

/// The rewarded-video offers of a level: before play, after a losing streak, the food saver (start where the best
/// attempt of the streak ended) or double experience; and during play, double experience for a fish that is slow to
/// grow. Held by the level scene beside the GameController, which asks it at each start.
class LevelOffers : public Component {
 public:
  Ref<UIIngame> uiInGame;

  /// Opens the offer that the streak earns, if any, and answers once it is closed.
  void CheckLoseStreak(Ref<MainCharacter> fish, Callback<HeadStart> onDone);
  /// Offers double experience after a while of play, to a fish still at its first stage.
  void StartX2ExpCheck(Ref<MainCharacter> fish);
  /// At a restart: the offer goes, and the check with it.
  void StopX2ExpCheck();

 private:
  bool OffersFoodSaver() const;
  bool OffersDoubleExp() const;

  Tween x2ExpCheck;
};

}  // namespace game
