#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Camera;
class VirtualCamera;
namespace ui {
class Joystick;
class RectTransform;
class ViewContainer;
}  // namespace ui
}  // namespace engine

namespace game {

class MainCharacterTutorial;
class TutorialStep;

/// Runs the first-play tutorial: it resumes at the saved step, starts the steps one after another, counts each ended
/// step in the save, and after the last leads the player into the current level. One per tutorial scene.
class TutorialController : public Component {
 public:
  static constexpr float kDefaultDeltaZoom = 1.529f;
  static constexpr int kFirstStep = 1;

  /// Set when the controller is made, and never cleared.
  static Ref<TutorialController> Ins() { return *ins; }

  std::vector<Ref<TutorialStep>> tutorialSteps;  // in any order: they are found by number
  Ref<TutorialStep> curTutorial;                 // empty after the last
  Ref<MainCharacterTutorial> mc;
  Ref<engine::Camera> cam;
  Ref<ui::RectTransform> hidePointTrans;
  Ref<ui::Joystick> rightJoystick, leftJoystick;
  Ref<Object> leftHandTut, righthHandTut;
  Ref<engine::VirtualCamera> cam1, camZoom;
  float deltaZoom = kDefaultDeltaZoom;
  Ref<ui::ViewContainer> uiResult;
  Ref<Object> progressBarObj;
  float normalHalfWidth = 5.4f;  // world units that the normal view shows to each side, on any screen

  /// The point of the world behind a point of the interface, at z = 0, in the view that the steps have chosen: while
  /// the camera blends from one view to the other, things are placed where that view will show them.
  Vec3 WorldPointOf(Vec2 interfacePoint) const;
  /// Shows the joystick of the saved side and hides the other.
  Ref<ui::Joystick> CurJoystick() const;
  void NextStep();
  void ShowUIComplete();
  /// The result view's button: into the player's current level.
  void CompleteTutorial();

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<TutorialStep> FindStep(int number) const;
  void Begin(TutorialStep& step);
  Routine EnterLevel();

  bool isEntering = false;

  static inline Static<Ref<TutorialController>> ins;
};

}  // namespace game
