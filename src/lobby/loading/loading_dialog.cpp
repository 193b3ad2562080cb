/*
 * Hides a scene change behind a progress bar that is animated rather than measured. OnShow picks
 * the look, and SetUp, run when the show animation has ended, starts a waiting routine and loads
 * the scene. Into a level, the routine waits for the level's report and fills the bar in two legs;
 * back to the lobby, it waits for LobbyController and fills it in one. Both ways end in
 * SceneLoadedHandle, which hides the dialog.
 */
#include "lobby/loading/loading_dialog.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/view/dialog_manager.h"
#include "level/game_event.h"
#include "lobby/lobby_controller.h"
#include "lobby/world_map/ui_world_map.h"

namespace game {
namespace {

// Seconds of game time.
constexpr float kPlainSeconds = 1.f;
constexpr float kWorldMapSeconds = 3.f;
constexpr float kPauseSeconds = 0.5f;  // between the two legs into a level

constexpr float kLegDivisor = 1.5f;
constexpr float kFirstLegMin = 0.5f;
constexpr float kFirstLegMax = 0.78f;

}  // namespace

void LoadingDialog::SplashData::SetProgress(float value) const {
  slider->SetValue(value);
  // The cast cuts off the fraction: 0.789 reads 78%, and 100% appears only at a full 1.
  loadingTxt->SetText(fmt::format("{0}%", static_cast<int>(value * 100.f)));
}

void LoadingDialog::Open(LoadingStateDefine state, std::string nameFish) {
  DialogManager::Ins()->Show(UIViewId::Dialogs::LoadingDialog, {state, std::move(nameFish)});
}

std::string LoadingDialog::GetNameScene(LoadingStateDefine state) {
  switch (state) {
    case LoadingStateDefine::Enter_Game: return "Game";
    case LoadingStateDefine::Exit_Game: return "Lobby";
    case LoadingStateDefine::Enter_Game_Time_Mode: return "Game Time Mode";
    case LoadingStateDefine::None: break;
  }
  return {};
}

void LoadingDialog::OnShow() {
  View::OnShow();
  loadingState = ParamOr(0, loadingState);
  nameFish = ParamOr(1, std::string());
  isDoneAll = false;

  const bool isOnMap = loadingState != LoadingStateDefine::Exit_Game && worldMap->ActiveMap(nameFish);
  worldMapData.Enable(isOnMap);
  defaultData.Enable(!isOnMap);
  (isOnMap ? worldMapData : defaultData).SetProgress(0.f);
}

void LoadingDialog::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  SetUp();
}

void LoadingDialog::OnHide() {
  View::OnHide();
  isDoneAll = false;
}

void LoadingDialog::SetUp() {
  if (loadingState == LoadingStateDefine::Exit_Game) {
    defaultData.SetProgress(0.f);
    engine::Routines::Start(this, BackToLobby(defaultData, kPlainSeconds));  // outlasts the hiding
  } else {
    // Subscribed before the scene is loaded, so that the level's report cannot come too early to
    // be heard.
    GameEvent::OnLevelInitDone->Set(this, [this] { isDoneAll = true; });
    const bool isOnMap = worldMapData.splashObj->IsActive();
    StartRoutine(isOnMap ? GoToGameplay(worldMapData, kWorldMapSeconds) : GoToGameplay(defaultData, kPlainSeconds));
  }
  Scene::Load(GetNameScene(loadingState));
}

Routine LoadingDialog::GoToGameplay(SplashData targetData, float totalTime) {
  co_await Until([this] { return isDoneAll; });
  // With the map's 3 seconds, the first leg takes 3 / 1.5 = 2 and stops between 50% and 78%.
  // GoToGameplayDone receives those 2 and, after a pause of 0.5, fills the rest in 2 - 2 / 1.5,
  // about 0.67.
  SliderRun(targetData, Random::Visual().Range(kFirstLegMin, kFirstLegMax), totalTime / kLegDivisor,
            &LoadingDialog::GoToGameplayDone);
}

void LoadingDialog::GoToGameplayDone(const SplashData& targetData, float time) {
  SliderRun(targetData, 1.f, time - time / kLegDivisor, &LoadingDialog::SceneLoadedHandle, kPauseSeconds);
}

Routine LoadingDialog::BackToLobby(SplashData targetData, float totalTime) {
  co_await Until([] { return static_cast<bool>(*LobbyController::Ins); });
  SliderRun(targetData, 1.f, totalTime, &LoadingDialog::SceneLoadedHandle);
  // SliderRun only starts the tween, so the routine waits for the bar itself and shows the lobby's
  // view when it is full.
  co_await Until([&targetData] { return targetData.slider->Value() == 1.f; });
  LobbyController::Ins->LoadLobbyView();
}

void LoadingDialog::SceneLoadedHandle(const SplashData& /*targetData*/, float /*time*/) {
  if (loadingState == LoadingStateDefine::Enter_Game || loadingState == LoadingStateDefine::Enter_Game_Time_Mode) {
    GameEvent::OnLevelStart();
  }
  Hide();
}

void LoadingDialog::SliderRun(const SplashData& targetData, float value, float time, LegDone onDone, float delay) {
  // Starting from the slider's present value lets the second leg go on where the first stopped.
  // The `time` handed on does not include the delay.
  Tween::Value(this, targetData.slider->Value(), value, time, [targetData](float x) { targetData.SetProgress(x); })
      .Delay(delay)
      .Protected()
      .OnComplete(this, [this, targetData, time, onDone] { (this->*onDone)(targetData, time); });
}

}  // namespace game
