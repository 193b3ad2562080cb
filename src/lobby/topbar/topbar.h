#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lobby/interface_fwd.h"

namespace game {

class CollectGoldAnim;
class LobbyProgressLevel;
class SoundTrigger;
class UICurrency;
class UseGoldAnim;

/// The gold counter, the level strip and the coins that fly to a counter. The first scene makes the one bar, switched
/// off, and it lasts for the run; every screen reaches it through the statics, which do nothing when there is none.
/// Positions are in interface space.
class Topbar : public Component {
 public:
  /// A flight of gold, or of starfish, has ended.
  static inline Static<Event<>> onAnimGoldDone;
  static inline Static<Event<>> onAnimStarfishDone;

  static Ref<Topbar> Ins();
  static bool Enable();
  /// Switched on, the bar's buttons answer again.
  static void SetEnable(bool value);
  /// Its buttons do nothing from now on, while it stays on screen: the lobby is leaving.
  static void PutOutOfUse();

  static void SortingLayer(std::string_view layer);
  static void SortingOrder(int order);
  /// The bar lies on a canvas of its own: a screen that shows it and fades out fades it along.
  static void SetAlpha(float alpha);
  /// What a dialog that covers the bar does when it opens, and when it closes. The bar comes back in front only once
  /// every dialog that sent it behind has closed, so that a dialog closing over another leaves it under the dim of the
  /// one below; one that closes without saying so is noticed when it is switched off or no longer shown.
  static void SendBehind(const Component& dialog);
  static void BringToFront(const Component& dialog);
  /// In front unless a dialog still covers it.
  static void BringToFront();

  static void GoldAnimStartPosition(Vec2 position);
  static void GoldAnimStartCanvasPosition(Vec2 anchoredPosition);
  static void StarfishAnimStartPosition(Vec2 position);
  /// Also plays the effect and the sound of spending there.
  static void SpendGoldStartPosition(Vec2 position);
  static void ShopButtonEnable(bool value);
  static void WorldMapButtonEnable(bool value);

  // The same setters under the names that the other screens have long used.
  static void SetSortingLayer(std::string_view layer) { SortingLayer(layer); }
  static void SetSortingOrder(int order) { SortingOrder(order); }
  static void SetGoldAnimStartPosition(Vec2 position) { GoldAnimStartPosition(position); }
  static void SetGoldAnimStartCanvasPosition(Vec2 anchoredPosition) { GoldAnimStartCanvasPosition(anchoredPosition); }
  static void SetStarfishAnimStartPosition(Vec2 position) { StarfishAnimStartPosition(position); }
  static void SetSpendGoldStartPosition(Vec2 position) { SpendGoldStartPosition(position); }
  static void SetShopButtonEnable(bool value) { ShopButtonEnable(value); }
  static void SetWorldMapButtonEnable(bool value) { WorldMapButtonEnable(value); }
  static int CurrentCurrency();

  Ref<UICurrency> uICurrency;
  Template goldAnim, starfishAnim;                          // each has a CollectGoldAnim
  Ref<ui::RectTransform> goldAnimStart, starfishAnimStart;  // where their next copies start
  Ref<Object> targetAnim, targetStarfishAnim;
  Ref<ui::Text> updateTxt, updateStarfishTxt;
  Ref<ui::Canvas> canvas;
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<ui::Button> openShopBtn, worldMapBtn;
  Ref<UseGoldAnim> useGoldAnim;
  Ref<Object> spendGoldVfx;
  Ref<SoundTrigger> spendGoldSound;
  Ref<LobbyProgressLevel> progressLevel;
  Ref<ui::Text> chapterTxt;

  /// A gain flies to its counter, which counts up from `startVal`; anything else is shown as a falling number.
  void PlayGoldAnim(int startVal, int valInc);
  void PlayStarfishAnim(int startVal, int valInc);
  void SetStarfishTarget(Ref<Object> target) { targetStarfishAnim = target; }
  void SetUpdateStarfishTxt(Ref<ui::Text> text) { updateStarfishTxt = text; }
  void StopStarfishAnim();
  void AnimGoldDone() { onAnimGoldDone(); }
  void AnimStarfishDone() { onAnimStarfishDone(); }

  void ShowShop();
  void WorldMapBtnHandle();

  /// Builds the strip the first time, and only then calls back.
  void ShowAndSetUpProgressLevel(Callback<> onUpdateDone = {});
  /// Moves the strip on to the current level, unless it is there.
  void ShowAndUpdateProgressLevel(bool ignoreUpdateChapter);
  void HideProgressLevel() { ShowProgressLevel(false); }
  /// Whether the current level's fish is still to be presented. From now on it counts as presented.
  bool IsShowNewCharacter(std::string& newNameCharacter);
  void UpdateChapterLocalize();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// Forgets the dialogs that no longer cover the bar, and brings it in front when none is left.
  void ForgetClosedDialogs();
  Routine SetUpProgressLevel(Callback<> onUpdateDone);
  static bool HasChapters();
  /// Builds the strip, unless it stands already.
  void BuildProgressLevel();
  void ShowProgressLevel(bool isShown);
  CollectGoldAnim& TakeFlight(const Template& flight, const Object& start);

  static inline Static<Ref<Topbar>> intance;

  bool isFirstShowProgressLevel = true;  // the strip is not built yet
  int curLevelProgressLevel = 0;         // the level that it shows
  Ref<CollectGoldAnim> currentStarfishCollectGoldAnim;
  std::vector<Ref<CollectGoldAnim>> goldFlights;  // those that may still be counting the gold up
  std::vector<Ref<const Object>> coveredBy;       // the open dialogs that sent the bar behind
};

}  // namespace game
