#pragma once

#include <vector>

#include "tutorial/tutorial_step.h"

namespace game {

class ProgressBarTutorial;

/// What the talks on the zoomed view share: the fish wonders, a bubble opens over it, and the line is typed.
template <int kNumber>
class ZoomedTalkStep : public TalkingStep<kNumber> {
 public:
  static constexpr float kBubbleDelay = 2.f;
  static constexpr float kLineDelay = 0.5f;

  Ref<ui::RectTransform> showPoint;
  Ref<ui::RectTransform> conversationObj;  // the bubble
  Ref<Object> cam1, camZoom;
  Ref<ui::RectTransform> squareRect;
  Ref<Object> nextObj;
  Ref<ProgressBarTutorial> progress;

  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override;

 protected:
  /// The zoom, the bar, the fish's place; then the bubble and the line.
  void Enter(int reachedPoints);
  virtual void BeforeBubble() {}
};

/// The fish wonders what it is for.
class TutorialStep4 : public ZoomedTalkStep<4> {
 public:
  Ref<Object> leftHand, rightHand;

  void Active() override;

 private:
  void BeforeBubble() override;
};

/// A word on being small.
class TutorialStep6 : public ZoomedTalkStep<6> {
 public:
  void Active() override;

 private:
  void BeforeBubble() override;
};

/// A talk after the growth, during which the big fish swim off.
class TutorialStep8 : public ZoomedTalkStep<8> {
 public:
  std::vector<Ref<Object>> hiddenObjs;

  void Active() override;

 private:
  void BeforeBubble() override;
};

/// The last words, on the normal view.
class TutorialStep10 : public TalkingStep<10> {
 public:
  static constexpr float kGrownScale = 1.7f;

  Ref<ui::RectTransform> showPoint;
  Ref<ProgressBarTutorial> progress;

  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override;
  void Active() override;
};

}  // namespace game
