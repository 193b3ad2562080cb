#pragma once

#include "foundation/prelude.h"

namespace game {

class SpineAnim;

/// A fish of the tutorial's waves. The player's fish eats it when its level is lower, and is eaten by it otherwise;
/// who touches whom is the player fish's mouth meeting this fish's trigger. It reports to the step that armed it, and
/// to nobody before it has been armed. Placed in the tutorial scene, and moved by the steps.
class EnemyTutorial : public Component {
 public:
  static constexpr float kBiteSeconds = 0.2f;

  Ref<Object> eatVfx;  // never a part of this fish, which is switched off as the effect starts
  Ref<Object> eatNotifyObj;
  int level = 1;
  Ref<SpineAnim> fishAnim;  // optional
  Ref<Object> mountPoint;
  bool isSmallVfx = false;
  Ref<Object> vfxEatShow;  // optional
  Ref<Collider> coll;      // optional
  Callback<> onEatDone, onKillMcDone;
  bool markEaten = false;

  /// Arms the fish: these are called when it is eaten, and when it eats the player's fish. Either may be empty.
  void ActiveEatNotify(Callback<> eatDone, Callback<> killMcDone);
  bool IsArmed() const { return armed; }
  void DeactiveCollide();
  void ChangeIdle();
  void ChangeEat();
  Tween MoveToTarget(Ref<Object> target, float timeMove, bool isScale, Callback<> onDone = {});

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  void BeEaten(Object& mouth);
  void EatPlayer(class MainCharacterTutorial& player);

  bool armed = false;
};

}  // namespace game
