#pragma once

#include <string>
#include <vector>

#include "foundation/localize_object.h"
#include "foundation/view/view.h"
#include "startup/splash/splash_data.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

/// The first screen. It runs the start-up steps behind a progress bar, counts the login, and then leads into the
/// tutorial, the first level or the lobby. It lives under ViewManager, so its routines outlast the scene it loads.
class SplashView : public View {
 public:
  struct ProcessData {
    std::string nameStep;
    float initStep = 0;  // where the bar stands once that step has completed
  };

  /// Both are written by remote configuration. The splash art follows the saved theme, not this one.
  static inline Static<bool> GameTutorialEnable{true};
  static inline Static<game::Theme> Theme{static_cast<game::Theme>(-1)};

  std::string nameTutorialSceneLoad;
  Ref<ui::Slider> progress;
  Ref<ui::Text> contentProgressTxt;
  Ref<ui::Text> versionTxt;
  LocalizeObject loadingLocalize;
  float timeSlider = 0.5f;           // seconds for one move of the bar
  std::vector<ProcessData> process;  // one for each step, and a last one for the end
  std::vector<SplashData> splashs;

  /// For the builder: lists the steps of the holder among the children at share 0, and then "Complete" at 1.
  void SetUpProcess();

 private:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

  Routine WaitToLoadScene();
  Routine RunSteps();
  static Routine WaitAppOpen();
  static void Preload();
  static void CountLogin();
  /// False when the level has no map to be played on.
  Task<bool> LoadNewGame();
  static Routine WaitReady();
  static Routine WaitLobbyDone();

  void SliderRun(float value);
  void ShowProgress(const std::string& word, float value);
};

}  // namespace game
