#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/view/view.h"
#include "lobby/interface_fwd.h"

namespace game {

class SomethingNewItem;
struct BoosterProductConfigData;

/// Announces the fish, creatures and boosters that the last level brought. The level queues them as it runs; the lobby
/// opens the dialog, and a tap sends each to the button behind which it is kept.
class SomethingNewDialog : public View {
 public:
  struct SomethingNewData {
    std::string icon;     // sprite name
    std::string bg;       // sprite name, or empty for the row's own
    std::string name;     // in the player's language
    bool isFish = false;  // a page of the fish book, rather than a booster
    std::string nameAnalytics;
  };

  static inline Static<std::vector<SomethingNewData>> lstData;  // emptied when a dialog hides
  static inline Static<bool> IsResult;                          // the last level was won

  static bool CanOpen() { return !lstData->empty(); }

  /// Queues an entry. The first of its kind also starts the unlocking of the fish book, or of the inventory.
  static void AddNewData(std::string icon, std::string bg, std::string name, std::string nameAnalytics, bool isFish);
  // These ignore what the books and the shop do not know.
  static void AddNewFishData(std::string_view name, std::string nameAnalytic);
  static void AddNewCreatureData(std::string_view name, std::string nameAnalytic);
  static void AddNewBoosterData(const BoosterProductConfigData* configData);
  static void AddNewBoosterData(std::string_view name);

  Template itemSample;
  Ref<Object> itemParent;
  Ref<ui::CanvasGroup> canvasGroup;  // everything but the rows
  Ref<ui::Button> tapToContinueBtn;  // optional
  Event<> on1ItemMoveDone, on1AnimDone, onAnimComplete;

  virtual void TapToContinueBtnHandle();

 protected:
  void OnShow() override;
  void OnHide() override;

  void SendItemsTo(const Object& fishBook, const Object& inventory);

 private:
  void Anim1ItemMoveDone() { on1ItemMoveDone(); }
  void AnimDoneHandle();

  std::vector<Ref<SomethingNewItem>> totalItems;
  int countAnimDone = 0;
  int amountItem = 0;
};

/// The same inside the lobby that unlocks features, with destinations of its own.
class SomethingNewDialogTutorial : public SomethingNewDialog {
 public:
  Ref<Object> fishBookPoint, inventoryPoint;

  void TapToContinueBtnHandle() override { SendItemsTo(*fishBookPoint, *inventoryPoint); }
};

}  // namespace game
