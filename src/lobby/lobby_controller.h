#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/view/ui_view_id.h"

namespace game {

struct FishConfig;

/// Sets the scene "Lobby" up: the current level's fish on its stand, in its chapter's scenery. Whoever loads the scene
/// waits for `Ins` and then calls LoadLobbyView.
class LobbyController : public Component {
 public:
  struct LobbyPosition {
    std::string nameFish;  // a part of a playable fish's name
    Ref<Object> point;
    float scaleFactor = 1.f;
  };

  /// Empty until the scene stands, and again once it is gone.
  static inline Static<Ref<LobbyController>> Ins;
  static inline Static<std::string> uuid;  // the device's, from the first lobby on

  std::vector<LobbyPosition> lobbyPosition;  // the first that matches holds
  UIViewId::Views firstViewOpen = UIViewId::Views::LobbyView;
  UIViewId::Views fishFeatureViewOpen = UIViewId::Views::LobbyFishFeatureUnlockView;
  Ref<Object> bgPoint;
  std::string currentMc;  // the name of the fish on the stand

  /// Shows the plain lobby, or the one that unlocks features while any is waiting.
  void LoadLobbyView() const;

 private:
  void OnStart() override { StartRoutine(SetUp()); }

  Routine SetUp();
  void PlaceCharacter(FishConfig& character);
};

}  // namespace game
