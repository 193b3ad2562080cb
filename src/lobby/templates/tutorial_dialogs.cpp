// The fish book and the boosters bag as the feature-unlock lobby embeds them for its spotlight tutorials.

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "lobby/features/lobby_feature_fish.h"
#include "lobby/features/lobby_feature_inventory.h"
#include "lobby/screen/lobby_fish_feature_unlock_view.h"
#include "lobby/templates/builders.h"
#include "lobby/tutorials/fish_store_dialog_tutorial.h"
#include "lobby/tutorials/inventory_dialog_tutorial.h"
#include "meta/book/fish_enhance_scroller.h"
#include "meta/shop/booster_item.h"
#include "meta/shop/shop_booster_group.h"
#include "meta/templates/player_dialogs.h"
#include "meta/widgets/ui_button_status.h"

namespace game {

void BuildFishBookTutorial(Object& root, LobbyFeatureFish& fish) {
  Object& holder = root.AddChild("FishStoreDialogTutorial");
  auto& book = holder.Add<FishStoreDialogTutorial>();
  std::vector<Ref<FishDetailTutorial>> details;  // the fish page's first
  const Ref<ui::Button> close =
      BuildFishBook(holder, book, kTutorialDialogSorting, [&fish, &details](Object& area) -> DetailFish& {
        auto& detail = area.Add<FishDetailTutorial>();
        detail.featureController = fish;
        details.push_back(detail);
        return detail;
      });
  for (const auto& each : details) each->claim = each->claimBtn->btn;
  FishDetailTutorial& detail = *details.front();

  book.closeBtnHandle = close;
  book.tabs = book.toggleGroup->Toggles();
  book.fishBookScroller = detail.GetObject().Parent()->Get<FishEnhanceScroller>();
  book.detail = detail;
  book.featureController = fish;

  fish.fishStore = book;
  fish.btnClaimObj = detail.claim->GetObject();
  fish.detailFishBtn = detail.claim;
  fish.closeBtn = close;
}

void BuildInventoryTutorial(Object& root, LobbyFeatureInventory& feature, LobbyFishFeatureUnlockView& view) {
  Object& holder = root.AddChild("InventoryDialogTutorial");
  auto& bag = holder.Add<InventoryDialogTutorial>();
  const BagParts parts = BuildBag(holder, bag, kTutorialDialogSorting);
  bag.lobbyController = view;
  bag.boosterGroup = parts.list;
  bag.featureController = feature;

  // The first slot, then the first booster of the list, then the way out.
  ui::Toggle& slot = *parts.slots.front();
  slot.OnChange(bag, [&bag](bool isOn) {
    if (isOn) bag.NextStepTutorial();
  });
  feature.slotItemObj = slot;
  BoosterItem& booster = *parts.list->BoosterItems().front();
  feature.slotItemEquipBtnObj = booster.boosterIconImg;
  booster.GetObject().Get<ui::Button>()->OnClick(feature, [&feature] {
    feature.Step3HandTutHandle();
    feature.Step4();
  });
  // The tag hangs inside the card: the first row sits right under the top of the list, which would cut it off.
  feature.equipObj = kit::Badge(booster.bgImg->GetObject(), "Equip", "unlock.equip", kit::Hue::Green)
                         .CenterAt(Anchor::Top, {0, -24})
                         .Hidden();
  feature.closeBtn = parts.close;
  parts.close->OnClick(feature, &LobbyFeatureInventory::Step4HandTutHandle);
  feature.inventory = bag;
}

}  // namespace game
