#pragma once

#include <functional>

#include "foundation/localize_object.h"
#include "foundation/view/ui_view_id.h"
#include "foundation/view/view.h"
#include "lobby/interface_fwd.h"

namespace game {

class DailyRewardTrigger;
class NotifyItem;
struct MapConfigData;

/// The screen between levels: the play button, the way to every dialog, and the chain of pop-ups that presents what the
/// last level earned (lobby_view_chain.cpp). Kept by the ViewManager for the whole run.
class LobbyView : public View {
 public:
  struct DataGame {
    Template mapConfig;  // empty when it failed to load
  };

  /// The lobby view that last began to show.
  static inline Static<Ref<LobbyView>> Instance;
  /// The map of the level about to start: written before a level scene is loaded, built by the level.
  static inline Static<DataGame> dataGame;
  /// Gold that is already in the balance, but has not yet been seen flying to the counter.
  static inline Static<int> MarkPlayAnimGold;

  LocalizeObject levelLocalize, hardLocalize, challengeLocalize;
  Ref<ui::Text> levelTxt, levelHardTxt, levelChallengeTxt;      // the last two are optional
  Ref<Object> normalLevelObj, hardLevelObj, challengeLevelObj;  // without `hardLevelObj` no badge is switched
  Ref<NotifyItem> fishbookNotify, dailyRewardNotify;
  Ref<Object> fishBookPoint, inventoryPoint;  // where new things and rewards fly to
  Ref<Object> fishBookGroup, inventoryGroup, dailyRewardGroup;
  Ref<Object> playBtnTrans;
  Ref<Object> testGroup;  // optional: the testers' level jump
  Ref<ui::TextField> testGroupField;
  Ref<DailyRewardTrigger> dailyRewardTrigger;
  Event<> onChainDone;  // the last pop-up has closed, and the player has the lobby

  virtual void StartGameBtnHandle();
  virtual void SettingBtnHandle();
  void ShopBtnHandle();
  void FishStoreBtnHandle();
  void AreaBtnHandle();
  void ShowProfileBtnHandle();
  void ShowLeaderboardBtnHandle();
  void ShowDailyGiftBtnHandle();
  void SetTestField();

  void Refresh();
  /// The red dots.
  void UpdateNotify();
  void UpdateLocalizeString();
  void MarkLocalizeString();

 protected:
  using Step = std::function<void()>;

  void OnCreate() override;
  void OnShow() override;
  void OnAnimShowFinish() override;
  void OnHide() override;
  void OnAnimHideFinish() override;

  virtual void HideHandle() {}
  virtual void ShowHandle();
  virtual void AnimShowFinishHandle();
  virtual void UpdateFeatureStatus();

  // The pop-up chain, in order. Each step goes on to the next, at once or when its dialog closes.
  void ShowNewCharacter();
  virtual void ShowSomethingNew();
  virtual void ShowLeague();
  virtual void ShowNewLeague();
  virtual void ShowDailyReward();
  void ShowAnimGold();
  void ShowRating(const Step& next);
  void ShowNotification(const Step& next);
  void UpdateProgressLevel();

  /// Runs `next`, once, when `dialog` begins to hide.
  void ContinueAfter(Ref<View> dialog, Step next);

 private:
  static void UpdateLeagueFlags();
  void ShowIf(bool condition, UIViewId::Dialogs dialog, Step next);
  Routine StartGame();
  void ShowLevelBadge();

  const MapConfigData* curMapConfigData = nullptr;  // the map that this view loaded last
  bool markUpdateLocalize = true;
  int LevelShowRate = 0;  // the level on which each request was last made
  int LevelShowNotification = 0;
  bool firstRateOpen = true;  // nobody is asked for favours as the game opens
  bool firstNotificationOpen = true;
};

}  // namespace game
