/*
 * Leads from the first scene into the game proper. OnShow starts WaitToLoadScene, which awaits the
 * service steps, a possible app-open ad and the level list, then fills the bar, counts the login
 * and picks the next scene. The steps come first because the ad rules and the level list read
 * later can be changed by them. For the first level and the lobby, a second routine is started
 * before the scene is loaded; it waits for that scene's controller, pauses and hands over.
 */
#include "startup/splash/splash_view.h"

#include "data/save/leaderboard_save_data.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ext/addressable_ext.h"
#include "foundation/view/view_manager.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "lobby/lobby_controller.h"
#include "lobby/screen/lobby_view.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/services/notifications.h"
#include "platform/settings.h"
#include "startup/ads/ad_rules.h"
#include "startup/ads/admob_ads.h"
#include "startup/ads/ads_manager.h"
#include "startup/log_text.h"
#include "startup/splash/first_canvas.h"
#include "startup/steps/service_init.h"

namespace game {
namespace {

using platform::Services;

constexpr int kFrameRate = 60;
constexpr float kFullBarPause = 0.2f;   // seconds
constexpr float kHandOverPause = 0.5f;  // seconds that the next scene runs behind the splash

}  // namespace

// The shares still have to be set by hand: as listed here, two steps give 0, 0 and 1, and the bar
// would stay empty until the end.
void SplashView::SetUpProcess() {
  process.clear();
  for (const Ref<InitProcess>& step : GetObject().GetInChildren<ServiceInit>()->allProcess) {
    process.push_back({step->GetObject().Name(), 0.f});
  }
  process.push_back({"Complete", 1.f});
}

void SplashView::OnStart() {
  platform::Notifications& notifications = Services::Get().notifications;
  // Pending reminders are pointless once the player is here; NotificationController sends new ones
  // at the next loss of focus.
  if (notifications.UserPermissionToPost() == platform::PermissionStatus::Allowed) notifications.CancelAll();
  versionTxt->SetText("Version: " + Services::Get().device.Version());
}

void SplashView::OnShow() {
  View::OnShow();
  Time::SetTargetFrameRate(kFrameRate);
  ShowProgress(loadingLocalize.Content(), 0);
  GameTutorialEnable = true;
  ServiceInit::Ins()->GetObject().KeepAcrossScenes();
  ShowSavedThemeArt(splashs);
  if (const Ref<FirstCanvas> first = Scene::Find<FirstCanvas>()) first->SetCovered(true);
  StartRoutine(WaitToLoadScene());
}

void SplashView::OnHide() {
  View::OnHide();
  if (const Ref<FirstCanvas> first = Scene::Find<FirstCanvas>()) first->SetCovered(false);
  LeaderboardSaveData::Ins();  // loaded, or created, before the lobby needs it
}

Routine SplashView::WaitToLoadScene() {
  co_await RunSteps();
  // This login is not counted yet, since CountLogin runs further down.
  if (AdRules().adAppOpen.status && HasLoginsForAppOpen()) co_await WaitAppOpen();
  // The level-file step bounds this wait.
  co_await Until([] { return Database::Ins()->levelRemote.has_value(); });
  engine::Guarded("preload", Preload);
  // The move is started, not awaited: it lasts timeSlider seconds, while the routine goes on after
  // kFullBarPause. back() needs a non-empty list.
  SliderRun(process.back().initStep);
  co_await Seconds(kFullBarPause);
  CountLogin();

  const UserSaveData& save = *UserSaveData::Ins();
  // The highest step still belongs to the tutorial: with tutorialMaxStep at 5, a saved step of 5
  // leads there and 6 does not.
  if (*GameTutorialEnable && save.tutorialStep <= Database::globalConfig()->tutorialMaxStep) {
    co_return Scene::Load(nameTutorialSceneLoad);
  }
  // LoadNewGame is tried on level 1 only. When it answers false, the player goes on to the lobby
  // instead.
  if (save.curLevel == 1 && co_await LoadNewGame()) co_return;
  StartRoutine(WaitLobbyDone());
  Scene::Load("Lobby");
}

Routine SplashView::RunSteps() {
  const engine::Completion<bool> isServiceInitDone;
  const auto onStep = [this, idxStep = std::size_t{0}]() mutable {
    // The last entry is kept for WaitToLoadScene: with 3 steps and 4 entries, three calls move the
    // bar to entries 0, 1 and 2, and further calls do nothing.
    if (idxStep + 1 < process.size()) SliderRun(process[idxStep++].initStep);
  };
  ServiceInit::Ins()->SetUp({this, onStep}, {this, [isServiceInitDone] { isServiceInitDone.Set(true); }});
  co_await isServiceInitDone;
}

Routine SplashView::WaitAppOpen() {
  // Taken from the real clock, so a slowed or paused game time does not stretch the wait. It ends
  // sooner when the ad leaves Loading, whether it loaded or failed.
  const double deadline = Time::Now(Clock::Real) + Services::Get().settings.startup.appOpenWaitSeconds;
  co_await Until(
      [deadline] { return *AdmobAds::AppOpenStatus != AppOpenStatus::Loading || Time::Now(Clock::Real) >= deadline; });
  const bool isReady = AdsManager::Instance()->AppOpenReady();
  Log::Error("Lobby: AppOpenReady: {}", TrueOrFalse(isReady));
  if (isReady && !AdRules().adAppOpen.define.empty()) AdsManager::Instance()->RegisAppOpen();
}

// What is missing here is for the scene that needs it to report.
void SplashView::Preload() {
  LevelConfigData* level = Database::Ins()->GetCurrentLevelData();
  if (level == nullptr) return;
  // The results of Model() and Load() are not used here; the calls are made for the loading alone.
  if (FishConfig* fish = level->mainCharacter.character) fish->Model();
  if (const LobbyConfigData* lobby = Database::lobbyConfig()->GetLobbyConfig(level->lobbyBG)) lobby->lobbyBGAR.Load();
}

void SplashView::CountLogin() {
  UserSaveData& save = *UserSaveData::Ins();
  // Sent before the two changes below, so what the event reads of the save data predates them.
  Database::Tracking(AnalyticsEventDefine::game_start, {AnalyticsValues::Player(), save.userInfo.starfishCollected});
  save.ads.ResetLoseStreak();
  ++save.playTime.loginAmount;
}

Task<bool> SplashView::LoadNewGame() {
  const LevelConfigData* level = Database::levelConfig()->FindCurrent();
  const MapConfigData* entry = level != nullptr ? Database::mapConfig()->GetMap(level->mapConfig) : nullptr;
  Template map;
  if (entry != nullptr) map = co_await AddressableExt::LoadAsync(entry->mapConfigAR);
  // Set before the Game scene is loaded, and also when it is empty.
  LobbyView::dataGame->mapConfig = map;
  if (!map) {
    Fault("The map of the first level cannot be loaded");
    co_return false;
  }
  StartRoutine(WaitReady());
  Scene::Load("Game");
  co_return true;
}

Routine SplashView::WaitReady() {
  co_await Until([] { return *GameController::IsReady; });
  co_await Seconds(kHandOverPause);
  GameEvent::OnLevelStart();
  ViewManager::Ins()->Show(UIViewId::Views::EmptyView);
}

Routine SplashView::WaitLobbyDone() {
  // Ins is empty until the lobby has its controller, so testing it tells when the lobby can be
  // used.
  co_await Until([] { return *LobbyController::Ins; });
  co_await Seconds(kHandOverPause);
  LobbyController::Ins->LoadLobbyView();
}

void SplashView::SliderRun(float value) {
  // Starts from where the bar stands now, not from the previous step's share, so a step that
  // completes during a move causes no jump back or ahead.
  Tween::Value(this, progress->Value(), value, timeSlider,
               [this, word = loadingLocalize.Content()](float now) { ShowProgress(word, now); });
}

void SplashView::ShowProgress(const std::string& word, float value) {
  progress->SetValue(value);
  // The cast cuts the fraction off: 0.999 shows 99%, and 100% appears only at the full value.
  contentProgressTxt->SetText(fmt::format("{0}...{1}%", word, static_cast<int>(value * 100)));
}

}  // namespace game
