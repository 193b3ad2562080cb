#pragma once

#include <string>
#include <vector>

#include "data/config/levels/game_mode.h"
#include "foundation/prelude.h"
#include "level/score/level_report.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BoosterSpawner;
class EnemySpawner;
class Fish;
class LevelOffers;
class MainCharacter;
class MapInGameConfig;
class UIIngame;
struct HeadStart;
struct LevelConfigData;

/// Runs a level from its set-up to its result: the map and the player's fish, the fall into the water, lives, revives
/// and restarts. One to a level scene. It sets the level up in OnCreate, after that of the interface and the spawners.
class GameController : public Component {
 public:
  /// Empty outside a level.
  static Ref<GameController> Ins() { return *instance; }
  static inline Static<bool> IsReady;   // the level stands, and waits for GameEvent::OnLevelStart
  static inline Static<bool> IsHandle;  // the offers before play are over, so the game may be paused

  // From the scene.
  float timeImortal = 4.f;  // after each fall into the water
  float timeFall = 2.f;
  Ref<EnemySpawner> enemySpawner;
  Ref<BoosterSpawner> boosterSpawner;
  Ref<engine::VirtualCamera> virtualCamera;
  Ref<engine::VirtualCamera> restartVirtualCamera;
  Ref<UIIngame> uiInGame;
  Ref<LevelOffers> offers;
  std::string localizedStringTable = "tips";

  // From the set-up.
  LevelReport report;
  std::vector<float> expLevelUp;
  Ref<MainCharacter> mainCharacter;
  Ref<MapInGameConfig> mapConfig;
  int gameLevel = 0;

  Ref<MainCharacter> MainChar() const { return mainCharacter; }
  /// The record that serves the whole scene, restarts included.
  const LevelConfigData& LevelData() const { return *levelData; }
  GameMode Mode() const { return mode; }
  bool IsTimed() const { return mode == GameMode::Time || mode == GameMode::TimeAttack; }
  int ExtraLife() const { return extraLife; }
  void SetExtraLife(int value);
  /// A booster would be thrown away on a fish that is gone until its comeback or still falling back in, or on an
  /// attempt that a restart ends.
  bool CanUseBooster() const;
  /// A skill would be spent on a fish that is gone: the controls stay on while it waits to come back and falls in.
  bool CanUseSkill() const;
  /// The dash button's cooldown, in seconds.
  float CdDash() const { return cdDash; }
  void SetCdDash(float seconds) { cdDash = seconds; }

  /// Revives the player's fish; `onDone` runs once it can be steered.
  void TryAgain(Callback<> onDone = {});
  /// The attempt's result is shown: from now on only the lose panel's revive brings the fish back.
  void HoldComeback();
  void CameraFollow(bool isFollow);
  /// The level is won. Counts once in a run.
  void Result();
  /// The controller's part of leaving the level: nothing is its own to release.
  void ReleaseAll();

  // The skill buttons.
  void ActiveSpeedBoostOrJump();
  void ActiveSpeedBoost();
  void ActiveJump();
  void ActiveSuck();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  // Set-up
  void BuildLevel();
  void BuildMap();
  void BuildPlayer();
  void SetUpGrowthBar();
  void SetUpReport();
  void ListAnalyticsNames();
  int StartingLives() const;

  // The start of play
  void ActiveLevel();
  void OffersStep();
  void CheckLoseStreak(bool isRestart);
  void ShowBannerThenPlay(const HeadStart& headStart);
  void GameWork(const HeadStart& headStart);
  void WirePlaySignals();
  void UnlockBoosters();
  Tween Fall();
  void Land(const HeadStart& headStart);
  void Grant(const HeadStart& headStart);
  void RunLevel();

  // Lives and restarts
  void LoseLife(Ref<Fish> fish);
  void StopComeback();
  void Resume(const Callback<>& onDone);
  void PrepareRestart();
  void GameWorkWhenRestart(const HeadStart& headStart);

  static inline Static<Ref<GameController>> instance;

  const LevelConfigData* levelData = nullptr;
  GameMode mode = GameMode::Normal;
  int extraLife = 0;
  float cdDash = 0.f;
  bool isWon = false;
  bool isComplete = false;    // from the goal until a restart; a mermaid may swim on
  bool isResultOut = false;   // from the result until a revive or a restart
  bool isRestarting = false;  // from the restart button until the new attempt begins, or a win
  Tween revival;              // the wait for it, or its fall
  Callback<Ref<Fish>> whenDead{this, &GameController::LoseLife};  // made once: it is set again at every comeback
  Tween restartWait;
};

}  // namespace game
