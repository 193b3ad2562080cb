#pragma once

#include <vector>

#include "lobby/interface_fwd.h"

namespace game {

class VfxTrigger;

/// One coin of a CollectGoldAnim.
class Gold : public Component {
 public:
  void SetUp(int amount, float scale, Callback<int> onArrived, Callback<> onLastArrived);
  void ActiveAnim(float delay, Vec2 destinationPoint);
  /// Hides it and ends its flight.
  void Stop();

 private:
  int goldCollect = 0;
  float scaleInit = 1.f;
  Callback<> onAnimDone;  // only on the last coin
  Callback<int> on1GoldAnimDone;
};

/// Scatters a few coins, or starfish, around its object and flies them one by one to a counter, which counts up as they
/// arrive. It switches its object off a second after the last, which frees a pooled copy. See BuildCoinFlight.
class CollectGoldAnim : public Component {
 public:
  static constexpr int kMaxCoins = 10;  // that the top bar asks for

  static Vec2 GetRandomPositionInCircle(Vec2 anchor, float radius);

  std::vector<Ref<Gold>> golds;
  float radius = 5.f;  // of the scatter
  float scaleInit = 1.f;
  Ref<VfxTrigger> vfxTrigger;  // the arrival effect
  bool isStarfish = false;     // the counter then does not end on the gold balance
  Event<> onAnimStart, on1GoldMoveDone, onGoldAnimDone;

  /// `amountActive` coins carry `goldInc` between them. `counter` may be empty. Ignored during a run.
  void Active(int amountActive, int goldInc, Vec2 destination, int startValue, Ref<ui::Text> counter);
  /// Ends the run where it stands, without its notices.
  void StopCoinsAnim();
  void SetVFXPoint(Ref<Object> point);
  /// A spending while the gold flies in: the counter drops by it at once and counts on from there.
  void ShiftCount(int change);

 private:
  void OnUpdate() override;

  void On1GoldAnimDone(int amount);
  void OnAnimDone();

  Vec2 anchoredDestination;
  int coinsAmount = 0;
  bool isActive = false;
  Ref<ui::Text> updateTxt;
  int startGold = 0;  // what the counter shows now
  Tween hideDelay;
};

}  // namespace game
