#pragma once

#include <string>

#include "foundation/view/view.h"
#include "lobby/interface_fwd.h"

namespace game {

class UIWorldMap;

enum class LoadingStateDefine { None = 0, Enter_Game = 1, Exit_Game = 2, Enter_Game_Time_Mode = 3 };

/// Covers the screen while the lobby and a level change places, and hands over when the new scene stands. Its
/// parameters are a LoadingStateDefine and the name of the player's fish, as a std::string.
class LoadingDialog : public View {
 public:
  /// One of the dialog's two looks.
  struct SplashData {
    Ref<Object> splashObj;
    Ref<ui::Slider> slider;
    Ref<ui::Text> loadingTxt;

    void Enable(bool value) const { splashObj->SetActive(value); }
    /// From 0 to 1.
    void SetProgress(float value) const;
  };

  /// Shows the dialog with its two parameters.
  static void Open(LoadingStateDefine state, std::string nameFish);
  static std::string GetNameScene(LoadingStateDefine state);

  Ref<UIWorldMap> worldMap;
  SplashData worldMapData;  // on the way into a level that lies on the map
  SplashData defaultData;

 private:
  /// Gets the look and the duration of the leg that has ended.
  using LegDone = void (LoadingDialog::*)(const SplashData&, float);

  void OnShow() override;
  void OnAnimShowFinish() override;
  void OnHide() override;

  void SetUp();
  Routine GoToGameplay(SplashData targetData, float totalTime);
  Routine BackToLobby(SplashData targetData, float totalTime);
  void GoToGameplayDone(const SplashData& targetData, float time);
  void SceneLoadedHandle(const SplashData& targetData, float time);
  void SliderRun(const SplashData& targetData, float value, float time, LegDone onDone, float delay = 0.f);

  LoadingStateDefine loadingState = LoadingStateDefine::None;
  bool isDoneAll = false;  // the level has reported that it stands
  std::string nameFish;
};

}  // namespace game
