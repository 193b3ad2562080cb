// The level from its set-up to the start of play, lives, revives and restarts.

#include "level/game_controller.h"

#include "data/database.h"
#include "data/remote/firebase_remote_handle.h"
#include "data/save/user_save_data.h"
#include "engine/assets/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "foundation/view/dialog_manager.h"
#include "level/buffs/buff.h"
#include "level/camera/camera_follow.h"
#include "level/fish/main_character.h"
#include "level/game_event.h"
#include "level/in_game_define.h"
#include "level/offers/level_offers.h"
#include "level/score/frenzy_text_controller.h"
#include "level_ui/growth/ui_menu_growth_time_mode.h"
#include "level_ui/offers/ui_pre_booster.h"
#include "level_ui/ui_ingame.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "lobby/dialogs/tutorial_info_dialog.h"
#include "lobby/screen/lobby_view.h"
#include "population/boosters/booster_skill_factory.h"
#include "population/boosters/booster_spawner.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/mermaid/mermaid_trigger.h"
#include "population/map/map_in_game_config.h"
#include "population/spawning/enemy_spawner.h"

namespace game {
namespace {

constexpr float kActivationDelay = 0.5f;  // real seconds after the loading screen is done
constexpr float kReviveDelay = 1.f;       // real seconds after a lost life
constexpr float kRestartDelay = 2.f;      // real seconds for the level to empty before a restart
constexpr float kLightSeconds = 2.f;
constexpr int kTutorialLevel = 1;
// A booster stuns every enemy at once, and jellyfish sting whatever swims into them: room for the most fish that a
// level holds (23 enemies, and the player's), each with a running stun and one that it replaced.
constexpr std::size_t kStunsAtOnce = 2 * (23 + 1);
// The busiest level runs about 40 tweens at once when played, fish and interface together.
constexpr std::size_t kTweensAtOnce = 128;

Vec3 Above(const Vec3& point) { return point + Vec3(0.f, MainCharacter::kFallHeight, 0.f); }

}  // namespace

// Set-up

void GameController::OnCreate() {
  instance = this;
  levelData = Database::Ins()->GetCurrentLevelData();
  if (levelData == nullptr) throw std::runtime_error("There is no level to play");
  BuildLevel();
  IsHandle = false;
  GameEvent::OnLevelStart->Set(this,
                               [this] { Tween::CallAfterReal(this, kActivationDelay, &GameController::ActiveLevel); });
  GameEvent::OnLevelInitDone();
  GameEvent::OnCameraRestart->Add(this, &GameController::PrepareRestart);
  GameEvent::OnLevelComplete->Add(this, [this] {
    isComplete = true;
    // A bite that ends just after a time-attack clock has run out still takes the fish to its goal: the level is won,
    // and the loss that the clock gave is taken back, also while a mermaid swims before the win.
    if (isResultOut && !isWon) uiInGame->WithdrawLoss();
  });
  Database::Tracking(AnalyticsEventDefine::level_play_click,
                     {AnalyticsValues::Player(), UserSaveData::Ins()->userInfo.starfishCollected});
  IsReady = true;
}

void GameController::OnDestroy() {
  GameEvent::ReleaseGameplay();
  IsReady = false;
  IsHandle = false;
}

void GameController::BuildLevel() {
  const LevelConfigData& level = *levelData;
  SetExtraLife(StartingLives());
  const SkillConfigData* dash = Database::skillConfig()->SpeedBoostConfig();
  cdDash = dash != nullptr ? dash->countdown : 0.f;
  gameLevel = UserSaveData::Ins()->curLevel;
  mode = level.gameMode;
  if (level.timeLimit > 0) uiInGame->SetUpTimeLimit(level.timeLimit);

  GameEvent::OnShowUIYummy->Set(uiInGame, &UIIngame::ShowUiYummy);
  GameEvent::OnIndicator->Set(uiInGame, &UIIngame::ShowIndicator);
  GameEvent::OnArielIndicator->Set(uiInGame, &UIIngame::ShowArielIndicator);

  BuildMap();
  BuildPlayer();
  SetUpGrowthBar();
  SetUpReport();
  enemySpawner->SetUp(level.Enemies());
  BuffFactory::MakeRoom(BuffDefine::Stun, kStunsAtOnce);
  Tween::MakeRoom(kTweensAtOnce);
}

void GameController::BuildMap() {
  const Template& map = LobbyView::dataGame->mapConfig;
  if (!map) throw std::runtime_error("The level's map was not loaded");
  Object& root = map.Instantiate();
  root.SetPosition(Vec3(0.f));
  mapConfig = root.Get<MapInGameConfig>();
  if (virtualCamera && mapConfig->confiderCollider) virtualCamera->confiner = mapConfig->confiderCollider->Bounds();
}

void GameController::BuildPlayer() {
  const MainCharacterConfig& config = levelData->mainCharacter;
  const Template model = config.character != nullptr ? config.character->Model() : Template();
  if (!model) throw std::runtime_error("The level's fish has no model");
  Object& fish = model.Instantiate();
  fish.SetPosition(Vec3(0.f));
  fish.SetLocalAngles(Vec3(0.f));
  mainCharacter = fish.Get<MainCharacter>();
  mainCharacter->SetUp(InGameDefine::HP, InGameDefine::MCLevel, config);
  fish.SetPosition(Above(mapConfig->RebirthPosition()));
}

void GameController::SetUpGrowthBar() {
  expLevelUp = levelData->mainCharacter.expLevelUp;
  uiInGame->SetupUiMenuGrowth(mainCharacter, expLevelUp, levelData->Enemies());
}

void GameController::SetUpReport() {
  const LevelConfigData& level = *levelData;
  ListAnalyticsNames();
  const auto& boosters = level.boostConfig.boosterConfig;
  const bool hasStarfish =
      std::ranges::any_of(boosters, [](const auto& booster) { return booster.boostDefine == BoosterDefine::Starfish; });
  const bool hasMermaid = static_cast<bool>(mapConfig->GetObject().GetInChildren<MermaidTrigger>(true));
  report.Setup(uiInGame, mainCharacter, level.Enemies(), hasMermaid || hasStarfish, IsTimed());

  report.tipWin.clear();
  if (!level.keyTipWin.empty()) {
    const std::string& key = level.keyTipWin[static_cast<std::size_t>(Random::Range(0, std::ssize(level.keyTipWin)))];
    if (const std::string* tip = engine::Strings::Find(localizedStringTable + "." + key)) report.tipWin = *tip;
  }
  report.badges = level.badgeAchieve;
}

void GameController::ListAnalyticsNames() {
  std::vector<std::string> flying;
  for (const EnemyConfigGroup& group : levelData->Enemies()) {
    for (const EnemyConfig& entry : group.fishes) {
      for (const FishConfig* fish : entry.fishConfigs) {
        if (fish == nullptr) continue;
        if (fish->isFly) {
          flying.push_back(fish->nameAnalytic);
        } else {
          report.AddAnalyticsReport(fish->nameAnalytic, 0);
        }
      }
    }
  }
  for (const auto& booster : levelData->boostConfig.boosterConfig) {
    report.AddAnalyticsReport(BoosterSkillFactory::GetNameAnalytic(booster.boostDefine), 0);
  }
  for (const auto& creature : mapConfig->allEatCreature) {
    if (creature) report.AddAnalyticsReport(creature->nameAnalytic, 0);
  }
  for (const std::string& name : flying) report.AddAnalyticsReport(name, 0);
}

// A bonus below none from the server still leaves the fish its one life.
int GameController::StartingLives() const {
  return 1 + std::max(0, Database::Ins()->remoteAdConfig.triggerExtraLife.extraLifeBonus);
}

bool GameController::CanUseBooster() const {
  // Not on a fish still falling back in either: a guardian would be dropped as it lands.
  return CanUseSkill() && mainCharacter->GetObject().IsActive() && !isRestarting;
}

void GameController::SetExtraLife(int value) {
  extraLife = value;
  if (uiInGame) uiInGame->UpdateExtraLife(value);
}

// The start of play

void GameController::ActiveLevel() {
  const UserSaveData& save = *UserSaveData::Ins();
  const bool isFirstPass = save.curLevel == save.curConfig;
  if (isFirstPass && (!levelData->tutorialLoading.empty() || save.curLevel == kTutorialLevel)) {
    const Template card = Database::tutorialInfoConfig()->GetInfoObj(levelData->tutorialLoading);
    const auto view = DialogManager::Ins()->Show(UIViewId::Dialogs::TutorialInfoDialog, {card});
    if (const auto dialog = view.As<TutorialInfoDialog>()) {
      dialog->OnContinue = {this, [this, dialog] {
                              if (dialog) dialog->OnContinue = {};
                              OffersStep();
                            }};
      return;
    }
    Log::Warning("The level's tip could not be shown");
  }
  OffersStep();
}

void GameController::OffersStep() {
  if (UserSaveData::Ins()->curLevel < *FirebaseRemoteHandle::levelActivePreBooster) return CheckLoseStreak(false);
  uiInGame->ShowPreBooster({this, [this] { CheckLoseStreak(false); }});
}

void GameController::CheckLoseStreak(bool isRestart) {
  IsHandle = true;
  offers->CheckLoseStreak(mainCharacter, {this, [this, isRestart](HeadStart headStart) {
                                            if (isRestart) return GameWorkWhenRestart(headStart);
                                            ShowBannerThenPlay(headStart);
                                          }});
}

void GameController::ShowBannerThenPlay(const HeadStart& headStart) {
  const Callback<> play{this, [this, headStart] { GameWork(headStart); }};
  if (levelData->isHardMode) return uiInGame->ShowHardBanner(play);
  if (IsTimed()) return uiInGame->ShowTimeBanner(play);
  play();
}

void GameController::GameWork(const HeadStart& headStart) {
  Database::Tracking(AnalyticsEventDefine::level_info_continue,
                     {AnalyticsValues::Player(), UserSaveData::Ins()->userInfo.starfishCollected});
  mapConfig->ActiveLight(mainCharacter->GetObject(), kLightSeconds);
  mainCharacter->AddBuff(BuffDefine::Invisible, 0.f, timeImortal);
  mainCharacter->ActiveEatCollide(false);
  revival = Fall().OnComplete(this, [this, headStart] { Land(headStart); });
  CameraFollow(true);
  WirePlaySignals();
  GameEvent::OnShowUIYummy(mainCharacter);
  UnlockBoosters();
}

Tween GameController::Fall() {
  revival.Kill();
  Object& fish = mainCharacter->GetObject();
  fish.SetPosition(Above(mapConfig->RebirthPosition()));
  return Tween::Move(fish, mapConfig->RebirthPosition(), timeFall).Ease(Ease::OutBack);
}

void GameController::WirePlaySignals() {
  GameEvent::OnCameraFollow->Set(this, &GameController::CameraFollow);
  GameEvent::OnFishReport->Set(
      this, [this](int levelFish, const std::string& nameFish) { report.AddFishReport(levelFish, nameFish); });
  GameEvent::OnGoldReport->Set(this, [this](int gold) { report.AddGoldReport(gold); });
  GameEvent::OnBoosterFrenzyBonus->Set(this, [this] { report.FrenzyBonusBooster(); });
  GameEvent::OnLevelEnd->Set(this, &GameController::Result);
  GameEvent::OnCleanLevel->Clear();
  GameEvent::OnCleanLevel->Add(enemySpawner, &EnemySpawner::ReleaseAll);
  GameEvent::OnCleanLevel->Add(boosterSpawner, &BoosterSpawner::ReleaseAll);
  GameEvent::OnCleanLevel->Add(this, &GameController::ReleaseAll);
  GameEvent::OnBoosterSpeed->Clear();
  GameEvent::OnBoosterSpeed->Add(mainCharacter, &MainCharacter::BoosterSpeed);
  GameEvent::OnBoosterSpeed->Add(uiInGame, &UIIngame::BoosterSpeed);
  GameEvent::OnBoosterExtraLife->Set(this, [this](int extra) { SetExtraLife(extraLife + extra); });
  GameEvent::OnGetTargetBoosterShieldFish->Set(this, [this] { return mainCharacter; });
  GameEvent::OnShowUIPoison->Set(uiInGame, &UIIngame::ShowUiPoision);
  GameEvent::OnAddReportAnalytics->Set(this, [this](const std::string& name) { report.AddAnalyticsReport(name, 1); });
}

void GameController::UnlockBoosters() {
  UserInventory& inventory = UserSaveData::Ins()->inventory;
  const BoosterProductConfig& products = *Database::boosterProductConfig();
  for (const BoosterDefine kind : Database::levelConfig()->GetBoosterAtLevel()) {
    const BoosterProductConfigData* product = products.GetBooster(kind);
    bool isOpen = false;
    if (product == nullptr || inventory.AmountBooster(kind, isOpen) != 0 || isOpen) continue;
    inventory.OpenBooster(kind);
    SomethingNewDialog::AddNewBoosterData(product);
  }
}

void GameController::Land(const HeadStart& headStart) {
  mainCharacter->ActiveEatCollide(true);
  uiInGame->GameWork();
  mainCharacter->StartLevel();
  mainCharacter->onDead = whenDead;
  Grant(headStart);
  UserSaveData& save = *UserSaveData::Ins();
  if (save.markCanShowTutIngame == InGameDefine::FeatureTutRun) {
    save.markCanShowTutIngame = InGameDefine::FeatureTutComplete;
    return uiInGame->ActiveBoosterTut({this, &GameController::RunLevel});
  }
  RunLevel();
}

void GameController::Grant(const HeadStart& headStart) {
  for (int i = 0; i < headStart.levels; ++i) mainCharacter->LevelUp();
  // The best attempt's experience was doubled as it was eaten; it comes back as it stood, not doubled once more.
  if (headStart.exp <= 0.f) return;
  mainCharacter->SetExp(mainCharacter->Exp() + headStart.exp);
  mainCharacter->GainExp(0.f);
}

void GameController::RunLevel() {
  boosterSpawner->SetUp(levelData->boostConfig.boosterConfig);
  if (IsTimed()) uiInGame->StartCountdownTimeMode(levelData->timeLimit, true);
  GameEvent::OnLevelRun();
  offers->StartX2ExpCheck(mainCharacter);
}

// Lives and restarts

void GameController::LoseLife(Ref<Fish> /*fish*/) {
  mainCharacter->onDead = {};
  uiInGame->ForceHideBoosterSpeed();
  // Once the level is won, or its result is out, a late bite costs nothing; so does one while the mermaid swims after a
  // timed level's clock has won it, and one while a restart is prepared, which brings the fish back itself.
  if (isWon || isComplete || isResultOut || isRestarting) return;
  SetExtraLife(extraLife - 1);
  if (extraLife > 0) {
    revival = Tween::CallAfterReal(this, kReviveDelay, [this] { TryAgain(); });
    return;
  }
  GameEvent::OnShowResult(false);
  if (IsTimed()) UIMenuGrowthTimeMode::OnStopTime();
}

void GameController::TryAgain(Callback<> onDone) {
  isResultOut = false;
  Fish::NoteTurnover();
  if (const auto frenzy = FrenzyTextController::Instance()) frenzy->ResetAll();
  CameraFollow(false);
  if (virtualCamera) virtualCamera->SetEnabled(false);
  // The view waits where the fish comes back, as much of it as the map's bounds allow.
  const Vec2 rebirth(mapConfig->RebirthPosition());
  if (const auto camera = engine::Camera::Main()) {
    Object& view = camera->GetObject();
    view.SetPosition(Vec3(virtualCamera ? virtualCamera->Confined(rebirth) : rebirth, view.Position().z));
  }

  Object& fish = mainCharacter->GetObject();
  fish.SetActive(true);
  mainCharacter->Model().SetLocalScale(mainCharacter->NormalScale());
  mainCharacter->Model().SetLocalPosition(Vec3(0.f));
  if (mainCharacter->display) mainCharacter->display->SetLocalAngles(Vec3(0.f));
  mainCharacter->AddBuff(BuffDefine::ResolveCC);
  mainCharacter->AddBuff(BuffDefine::Invisible, 0.f, timeImortal);
  MainCharacter::reviveWithAdsLevel1 = false;

  if (mainCharacter->Hp() <= 0) {
    mainCharacter->ActiveEatCollide(false);
    revival = Fall().OnComplete(this, [this, onDone = std::move(onDone)] { Resume(onDone); });
  } else {
    Resume(onDone);
  }
  GameEvent::OnShowUIYummy(mainCharacter);
  GameEvent::OnUpdateUILevel();
  GameEvent::OnPause(false);
}

// A timed level's clock can run out while a lost fish waits to come back, or falls in; it must not then come back to
// play behind the result panel.
void GameController::HoldComeback() {
  isResultOut = true;
  StopComeback();
}

void GameController::StopComeback() {
  if (!mainCharacter || mainCharacter->Hp() > 0) return;
  revival.Kill();
  mainCharacter->GetObject().SetActive(false);
}

void GameController::Resume(const Callback<>& onDone) {
  CameraFollow(true);
  // From the fish, where the view waited for it, not from where the follow camera was left when it was switched off.
  if (virtualCamera) {
    virtualCamera->SetEnabled(true);
    virtualCamera->SnapToTarget();
  }
  mainCharacter->onDead = whenDead;
  mainCharacter->TryAgain();
  uiInGame->SetControlEnable(true);
  if (IsTimed()) UIMenuGrowthTimeMode::OnContinueTime();
  onDone();
}

void GameController::PrepareRestart() {
  if (!mainCharacter) return;
  // A fish lost just before waits for the restart's fall, not for its own comeback.
  isRestarting = true;
  StopComeback();
  offers->StopX2ExpCheck();
  if (restartVirtualCamera) {
    // It holds the view where it stands while the level empties.
    Object& camera = restartVirtualCamera->GetObject();
    if (const auto view = engine::Camera::Main()) camera.SetPosition(view->GetObject().Position());
    camera.SetActive(true);
  }
  // The pause panel can ask again while the level empties; the restart still runs once.
  restartWait.Kill();
  restartWait = Tween::CallAfterReal(this, kRestartDelay, [this] { CheckLoseStreak(true); });
}

void GameController::GameWorkWhenRestart(const HeadStart& headStart) {
  const auto preBooster = *UIPreBooster::Ins;
  SetExtraLife(StartingLives() * (preBooster && preBooster->HaveExtraLife() ? 2 : 1));
  SetUpGrowthBar();
  if (IsTimed()) uiInGame->StartCountdownTimeMode(levelData->timeLimit, false);
  mainCharacter->SetExp(0.f);
  mainCharacter->SetLevel(InGameDefine::MCLevel);
  LobbyView::MarkPlayAnimGold = 0;
  report.Restart();
  isComplete = false;
  isRestarting = false;
  TryAgain({this, [this, headStart] { Grant(headStart); }});
  uiInGame->ForceStopCDDashSkill();
  uiInGame->ForceStopCDSuckSkill();
  if (virtualCamera) {
    Object& camera = virtualCamera->GetObject();
    camera.SetPosition(Vec3(mainCharacter->GetObject().Position2D(), kCameraZ));
    camera.SetLocalAngles(Vec3(0.f));
  }
  if (restartVirtualCamera) restartVirtualCamera->GetObject().SetActive(false);
  enemySpawner->Restart();
  boosterSpawner->Restart();
  Tween::CallAfterReal(this, Time::RealDelta(), [this] { CameraFollow(true); });
  offers->StartX2ExpCheck(mainCharacter);
}

// In play

void GameController::CameraFollow(bool isFollow) {
  if (!virtualCamera) return;
  virtualCamera->follow = isFollow && mainCharacter ? Ref<Object>(mainCharacter->GetObject()) : Ref<Object>();
}

void GameController::Result() {
  // A time-out and a last bite can both end the level; it is won once.
  if (std::exchange(isWon, true)) return;
  // The goal can still be reached while a restart is prepared; the level is won, and the restart is dropped.
  restartWait.Kill();
  isRestarting = false;
  GameEvent::OnShowResult(true);
  UserSaveData::Ins()->PassLevel();
}

void GameController::ReleaseAll() {}

void GameController::ActiveSpeedBoostOrJump() {
  // A fish falling back in is above the water, where the button would make it leap.
  if (!CanUseSkill()) return;
  const bool isInWater =
      !mainCharacter->checkWaterPoint || mapConfig->IsWater(mainCharacter->checkWaterPoint->Position2D());
  isInWater ? ActiveSpeedBoost() : ActiveJump();
}

bool GameController::CanUseSkill() const { return mainCharacter && mainCharacter->isActived; }

void GameController::ActiveSpeedBoost() {
  if (!CanUseSkill()) return;
  mainCharacter->ActiveDash();
  uiInGame->SetSpeedBoostDeactive(cdDash);
}

void GameController::ActiveJump() {
  if (mainCharacter) mainCharacter->ActiveJump();
}

void GameController::ActiveSuck() {
  if (!CanUseSkill()) return;
  mainCharacter->ActiveSuck();
  const SkillConfigData* suck = Database::skillConfig()->SuckConfig();
  uiInGame->SetSuckDeactive(suck != nullptr ? suck->countdown : 0.f);
}

}  // namespace game
