#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/view_container.h"
#include "foundation/localize_object.h"
#include "foundation/prelude.h"

namespace game {

class GameController;
class ReportObject;
class UIIngame;

/// The panel of a lost level. Switching it on counts the loss; after a title it shows what was eaten and offers a
/// revive, for a video or for gold. It may open several times in one level.
class UIReborn : public Component {
 public:
  static constexpr std::size_t kStarfishRow = 4;

  Ref<GameController> gameController;
  Ref<UIIngame> uiIngame;
  Ref<ui::ViewContainer> view;
  Ref<Object> titleRebornGroup;
  Ref<Object> rebornGroup;
  Ref<Object> phase1Group;  // for a fish that has not grown
  Ref<Object> phase2Group;  // and for one that has
  std::vector<Ref<ReportObject>> reports;

  Ref<ui::Text> cdTxt;
  LocalizeObject contentCd;  // its "%d" stands for `timeWaitRebirth`
  float timeWaitRebirth = 5.f;
  Ref<Object> btnRebirthObj;
  Ref<ui::Text> rebirthCostTxt;
  Color enableRebirthCostColor;
  Color disableRebirthCostColor;

  std::vector<Ref<Object>> allBtn;  // hidden once a revive is paid
  Ref<Object> lockAllObj;           // swallows touches while one is under way
  // Shown, and hidden, to make the panel ready for the next loss.
  std::vector<Ref<Object>> enableObjs;
  std::vector<Ref<Object>> disableObjs;

  void TryAgain(bool isAds);
  void GiveUpBtnHandle();
  void UpdateAchievement();

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void SetUp();
  void ShowRows();
  void ShowPrice();
  void ShowOffer();
  static void ShowIntertitial();
  void ReviveForVideo();
  void ReviveForGold();
  void OfferGold(int price);
  void AcceptRevive();
  void Revive();

  Tween timeDelay1;  // the title's
};

}  // namespace game
