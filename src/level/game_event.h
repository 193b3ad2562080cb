#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/prelude.h"

namespace game {

class Fish;
class MainCharacter;
struct RewardData;
enum class BoosterDefine;
enum class CurrencyDefine;

/// What the piranha rush needs: the fish it may eat, and the player's.
struct FirstFuryData {
  std::vector<Ref<Fish>> fish;
  Ref<MainCharacter> main;
};

/// A signal with one listener, who gives an answer. With nobody there the answer is an empty one.
template <class Answer>
class Question {
 public:
  template <class Target, class Function>
  void Set(Target* target, Function function) {
    owner = target;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      answer = std::bind_front(function, target);
    } else {
      answer = std::move(function);
    }
  }
  void Clear() { owner = {}; }

  Answer operator()() const { return *this ? answer() : Answer(); }
  explicit operator bool() const { return owner.IsAlive(); }

 private:
  Owner owner;
  std::function<Answer()> answer;
};

/// The signals through which the level's objects talk without knowing one another. A listener ends with its owner.
///
///     GameEvent::OnLevelComplete->Add(this, &Oyster::Close);  // one of many listeners
///     GameEvent::OnShowResult->Set(this, &UIGame::ShowResult);  // the only one
///     GameEvent::OnShowResult(true);
class GameEvent {
  template <class... Args>
  using Signal = Static<Event<Args...>>;
  template <class Answer>
  using Query = Static<Question<Answer>>;

 public:
  /// Empties the level's signals, when its scene ends.
  static void ReleaseGameplay();

  // Lobby and meta screens. These outlast ReleaseGameplay.
  static Signal<CurrencyDefine, bool, int, int> OnUpdateCurrency;  // define, isAnimRun, startVal, value
  static Signal<bool> OnBannerAds;                                 // isShown
  static Signal<> OnUpdateLocalize;
  static Signal<BoosterDefine> OnBoosterEquipedToggle;
  static Signal<const std::vector<RewardData>&> OnShowReward;

  // The course of a level
  static Signal<> OnLevelInitDone;  // the level stands
  static Signal<> OnLevelStart;     // the loading screen is done
  static Signal<> OnLevelRun;       // play begins
  static Signal<bool> OnPause;      // isPause
  static Signal<> OnMCLevelUp;      // the player has grown
  static Signal<> OnLevelComplete;  // the goal is reached
  static Signal<> OnShowMermaid;
  static Signal<> OnLevelEnd;        // nothing is left to play
  static Signal<bool> OnShowResult;  // isWin
  static Signal<> OnLevelRestart;
  static Signal<> OnCleanLevel;  // the player leaves

  // Deaths and the level's report
  static Signal<Ref<Fish>> OnDeadByMainCharacter;
  static Signal<Ref<Fish>> OnDeadWithOtherFish;
  static Signal<int, const std::string&> OnFishReport;  // levelFish, nameFish
  static Signal<int> OnGoldReport;
  static Signal<const std::string&> OnAddReportAnalytics;  // nameAnalytic
  static Signal<> OnUpdateScore;

  // Camera, controls and display
  static Signal<> OnCameraRestart;
  static Signal<bool> OnCameraFollow;  // isFollow
  static Signal<> OnShakeCamera;
  static Signal<> OnSwipeChange;
  static Signal<> OnUpdateUILevel;
  static Signal<Ref<Object>, float> OnShowUIPoison;  // target (empty at the end), duration
  static Signal<Ref<MainCharacter>> OnShowUIYummy;
  static Signal<Ref<Fish>> OnIndicator;
  static Signal<Ref<Object>> OnArielIndicator;  // the mermaid

  // Boosters
  static Signal<float, float> OnBoosterSpeed;  // valueBoost, duration
  static Signal<float> OnBoosterStun;          // duration
  static Signal<float> OnBoosterLightbulb;     // duration
  static Signal<float> OnBoosterLightbean;     // duration
  static Signal<int> OnBoosterExtraLife;       // extra lives
  static Signal<> OnBoosterFrenzyBonus;
  static Signal<> OnReleaseFirstFury;
  static Query<std::vector<Ref<Fish>>> OnGetTargetBigger;
  static Query<FirstFuryData> OnGetTargetBoosterFirstFury;
  static Query<Ref<MainCharacter>> OnGetTargetBoosterShieldFish;
};

}  // namespace game
