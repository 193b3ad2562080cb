#pragma once

#include "foundation/prelude.h"

namespace engine {
class Camera;
namespace ui {
class Joystick;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

class SpineAnim;

/// The player's fish of the first-play tutorial. It swims where its joystick points while the steps hand it one, keeps
/// inside the area between two corner markers of the interface, and is otherwise moved along the steps' scripted
/// paths. It never grows by eating: its level stays put, and the steps scale it. Placed in the tutorial scene.
class MainCharacterTutorial : public Component {
 public:
  static constexpr float kSmoothingSeconds = 0.05f;
  /// Fish below this level are prey, and fish of it or above are a danger.
  static constexpr int kTutorialLevel = 2;

  Ref<Body> rigid;
  Ref<ui::Joystick> joystick;  // empty while the steps move the fish
  float speed = 4.f;           // world units a second at full deflection
  Ref<ui::RectTransform> topLeftTrans, botRightTrans;
  Ref<Object> vfxQuestionObj;
  Ref<Object> conversationPoint;
  int level = kTutorialLevel;
  /// Cleared while it is caught: a fish that has it in its jaws eats nothing.
  bool canEat = true;
  Event<> OnGrowthUp;
  Vec2 velocity;  // the smoothing's own state
  Ref<SpineAnim> fishAnim;
  Ref<engine::Camera> cam;
  Ref<Object> eatVfxPoint;

  float DirectionMove() const { return directionMove; }
  void SetDirectionMove(float value) { directionMove = value; }
  bool FacingRight() const { return facingRight; }
  void SetFacingRight(bool value) { facingRight = value; }

  void Active(Ref<ui::Joystick> stick) { joystick = stick; }
  /// No joystick, standing still, idling.
  void Deactive();
  void ChangeIdle();
  void ChangeEat();
  void ChangeSuck();
  void ChangeGrowth();
  void Flip();
  virtual void UpdateFlip();
  /// Goes to where `target` stands now, and shrinks away on the way when `isScale`.
  Tween MoveToTarget(Ref<Object> target, float timeMove, bool isScale, Callback<> onDone = {});
  /// Swims to `destination` at an even pace, turned towards its way.
  Tween MoveToTarget(Vec2 destination, float timeMove, Callback<> onDone = {});
  /// Inside the swim area, as the screen stands now.
  Vec2 ClampMap(Vec2 position) const;
  /// Stops any scripted swim or scaling.
  void StopMoves();

 private:
  void OnUpdate() override;

  float directionMove = 1.f;
  bool facingRight = false;
};

}  // namespace game
