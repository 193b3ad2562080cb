#pragma once

#include <string>
#include <vector>

#include "lobby/interface_fwd.h"
#include "meta/book/detail_fish.h"
#include "meta/book/fish_store_dialog.h"

namespace game {

class FishEnhanceScroller;
class LobbyFeatureFish;

/// The fish book's detail, as the lobby's fish-book tutorial shows it: only the fish in focus, and a claim button that
/// waits for the tutorial.
class FishDetailTutorial : public DetailFish {
 public:
  Ref<ui::Button> claim;
  Ref<LobbyFeatureFish> featureController;
  std::string nameFocus;

  void ShowDetail(const FishBookConfigData& page, FishScrollType type, FishEnhanceScroller& list,
                  Ref<FishSlotItem> slot) override;
  void ClaimReward() override;

 private:
  void OnGoldAnimDone();
};

/// The fish book inside the lobby that unlocks it, which leads the player to its first fish and back out.
class FishStoreDialogTutorial : public FishStoreDialog {
 public:
  Ref<ui::Button> closeBtnHandle;
  std::vector<Ref<ui::Toggle>> tabs;
  Ref<FishEnhanceScroller> fishBookScroller;
  Ref<FishDetailTutorial> detail;
  Ref<LobbyFeatureFish> featureController;

  /// Only that tab can be chosen.
  void TabActive(int index);

 protected:
  void OnAwake() override;
  void ShowHandle() override;
  void OnAnimHideFinish() override;

 private:
  void OnDestroy() override;
  void LoadDone();
};

}  // namespace game
