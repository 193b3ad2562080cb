#pragma once

#include "tutorial/tutorial_step.h"

namespace engine::ui {
class RectTransform;
class Toggle;
class ViewContainer;
}  // namespace engine::ui

namespace game {

/// The opening words, line by line, over the empty sea.
class TutorialStep1 : public TalkingStep<1> {
 public:
  bool isFirstInit = true;  // the opening event is still to be sent

  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override;
  void Active() override;
};

/// The guide swims in and says hello, then the player chooses the hand for the joystick and confirms.
class TutorialStep2 : public TalkingStep<2> {
 public:
  Ref<ui::RectTransform> firstShowPoint, hidePoint;
  Ref<Object> conversationObj;
  Ref<Object> cam1, camZoom;
  Ref<Object> nextObj;
  Ref<Object> settingMoveObj;
  Ref<ui::ViewContainer> settingMove;  // brings the chooser in
  Ref<Object> tutorialHandObj;
  Ref<Object> selectEnableObj, selectDisableObj;
  Ref<ui::Toggle> leftJoystick, rightJoystick;
  Ref<Object> rightHighlighObj, leftHighlighObj;

  void SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) override;
  void Active() override;
  void ToggleJoystickOn();
  /// The chooser's confirm control.
  void EndStep2();

 private:
  static constexpr float kEnterDelay = 0.1f;
  static constexpr float kSwimInSeconds = 1.f;
  static constexpr float kPanelDelay = 0.7f;
  static constexpr float kLineDelay = 0.15f;

  void OnCreate() override;
  void Arrived();
  void AfterLastLine() override;
  void ToggleChanged(bool isOn);
  void ShowUnchosen() const;
};

}  // namespace game
