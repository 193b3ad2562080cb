#pragma once

#include <vector>

#include "tutorial/tutorial_step.h"

namespace game {

class EnemyTutorial;
class ProgressBarTutorial;

/// What the three eating lessons share: fish that swim in to their places, a bubble that follows the player's fish
/// until the player touches the stick, and the swim back once the lesson is learnt.
template <int kNumber>
class EatingStep : public TalkingStep<kNumber> {
 public:
  static constexpr float kBubbleGrowSeconds = 0.7f;
  static constexpr float kJoystickDelay = 0.3f;
  static constexpr float kReturnDelay = 0.3f;
  static constexpr float kReturnSeconds = 1.2f;

  Ref<Object> cam1, camZoom;
  Ref<ui::RectTransform> showPoint;
  std::vector<Ref<ui::RectTransform>> fishPointPos, hideFishPointPos;
  std::vector<Ref<EnemyTutorial>> fishPointDisplay;
  Ref<ui::RectTransform> conversationGroup;
  Ref<ui::RectTransform> squareRect;
  Ref<ProgressBarTutorial> progress;
  int totalFishMoveCount = 0;
  int totalFishEatCount = 0;

  /// Bound to the joystick's press.
  void JoystickMove();

 protected:
  /// Counters to zero, the bubble in with the first line, the normal view.
  void ShowBubble();
  /// Every fish of the step to its waiting place.
  void PlaceFishAtHidePoints() const;
  /// The player's fish swims to `point`, turns right and the step ends.
  void ReturnTo(const Ref<ui::RectTransform>& point);

 private:
  void OnUpdate() override;
};

/// The player eats a few small fish.
class TutorialStep5 : public EatingStep<5> {
 public:
  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override;
  void Active() override;
  void UpdateFishMoveCount();
  void EatFishDone();
  void Deactive() override;

 private:
  static constexpr float kStartDelay = 0.7f;
  static constexpr float kComeInSeconds = 1.f;
};

/// Small fish among bigger ones: being caught brings back the small fish eaten so far; eating them all makes the
/// player's fish grow.
class TutorialStep7 : public EatingStep<7> {
 public:
  static constexpr float kWaveScale = 0.65f;
  static constexpr float kGrownScale = 1.7f;

  int countNeedPassTut = 0;
  bool isDead = false;
  Ref<ui::RectTransform> hidePoint;

  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override;
  void Active() override;
  void UpdateFishMoveCount();
  void EatFishDone();
  void EatMcDone();
  void Deactive() override;

 private:
  static constexpr float kStartDelay = 0.7f;
  static constexpr float kComeInSeconds = 1.f;
  static constexpr float kComeBackDelay = 0.5f;
  static constexpr float kSwimBackSeconds = 1.f;
  static constexpr float kFishBackSeconds = 0.8f;
  static constexpr float kGrowSeconds = 1.f;

  void Arm(EnemyTutorial& fish);
  void Grow();
  void ComeBack();
  bool hasGrown = false;
};

/// The grown fish eats one more.
class TutorialStep9 : public EatingStep<9> {
 public:
  static constexpr float kGrownScale = 1.7f;

  Ref<ui::RectTransform> hidePoint;

  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override;
  void Active() override;
  void UpdateFishMoveCount();
  void EatFishDone();

 private:
  static constexpr float kJoystickAfter = 0.6f;
};

}  // namespace game
