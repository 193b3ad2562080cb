/*
 * Scatters coins around an object, flies them one after another to a counter and adds each coin's
 * share as it lands. Active prepares the coins; each landing goes to On1GoldAnimDone, and the last
 * one then to OnAnimDone, which allows another run and hides the object a little later. The
 * running count is startGold, which ShiftCount can change in mid-flight.
 */
#include "lobby/widgets/collect_gold_anim.h"

#include <algorithm>

#include "data/save/capped_sum.h"
#include "data/save/user_save_data.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "foundation/ext/string_ext.h"
#include "foundation/feedback/vfx_trigger.h"

namespace game {
namespace {

// Seconds of real time, from a coin's start.
constexpr float kScaleSeconds = 0.3f;
constexpr float kTakeOff = 0.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kTurnSeconds = 0.5f;
// The move ends at 0.5 + 0.8 = 1.3 s, so the shrinking starts on a coin that has arrived and ends
// at 1.8 s.
constexpr float kShrinkStart = 1.5f;

// Ten coins therefore land between 1.3 s and 2.2 s.
constexpr float kCoinInterval = 0.1f;
// Counted from the last landing. That coin needs 0.5 s more to shrink away, so it is gone before
// the whole object is switched off.
constexpr float kLingerSeconds = 1.f;
constexpr float kMaxTiltDegrees = 180.f;

}  // namespace

void Gold::SetUp(int amount, float scale, Callback<int> onArrived, Callback<> onLastArrived) {
  goldCollect = amount;
  scaleInit = scale;
  on1GoldAnimDone = std::move(onArrived);
  onAnimDone = std::move(onLastArrived);
}

void Gold::ActiveAnim(float delay, Vec2 destinationPoint) {
  Object& coin = GetObject();
  // The share is reported before the end, so the last coin is counted by the time OnAnimDone
  // writes the final balance.
  const auto arrive = [this] {
    on1GoldAnimDone(goldCollect);
    onAnimDone();
  };
  // Protected, or leaving a level would freeze the top bar's coins in mid-air.
  Tween::Sequence(this)
      .RealTime()
      .Protected()
      .Insert(delay, Tween::Scale(coin, scaleInit, kScaleSeconds).Ease(Ease::OutBack))
      .Insert(
          delay + kTakeOff,
          Tween::Move(coin, Vec3(destinationPoint, 0.f), kFlightSeconds).Ease(Ease::InBack).OnComplete(this, arrive))
      .Insert(delay + kTakeOff, Tween::Rotate(coin, 0.f, kTurnSeconds).Ease(Ease::Flash))
      .Insert(delay + kShrinkStart, Tween::Scale(coin, 0.f, kScaleSeconds).Ease(Ease::OutBack))
      .OnComplete(this, [this] { GetObject().SetActive(false); });
}

void Gold::Stop() {
  Tween::KillOf(this);
  GetObject().SetActive(false);
}

Vec2 CollectGoldAnim::GetRandomPositionInCircle(Vec2 anchor, float radius) {
  return anchor + radius * Random::Visual().InsideUnitCircle();
}

void CollectGoldAnim::Active(int amountActive, int goldInc, Vec2 destination, int startValue, Ref<ui::Text> counter) {
  // A call during a run is dropped whole: its gain is not added to the coins in flight.
  if (isActive) return;
  StopCoinsAnim();  // those of the last run may still be shrinking
  updateTxt = counter;
  startGold = startValue;
  if (updateTxt) updateTxt->SetText(StringExt::ToStringEnUs(startGold));
  vfxTrigger->SetUp(Vec3(destination, 0.f));
  isActive = true;
  onAnimStart();
  anchoredDestination = destination;
  // A request for 0 still flies one coin, which also keeps the division below valid. The list must
  // hold at least one coin, as clamp needs an upper bound no lower than 1.
  coinsAmount = std::clamp(amountActive, 1, static_cast<int>(golds.size()));

  // Whole numbers only, so the last coin takes the remainder: 25 over 10 coins makes nine of 2 and
  // one of 7.
  const int share = goldInc / coinsAmount;
  for (int i = 0; i < coinsAmount; ++i) {
    Gold& gold = *golds[static_cast<std::size_t>(i)];
    Object& coin = gold.GetObject();
    coin.SetLocalScale(0.f);
    coin.SetLocalRotation(Random::Visual().Range(0.f, kMaxTiltDegrees));
    coin.SetPosition(Vec3(GetRandomPositionInCircle(GetObject().Position2D(), radius), 0.f));
    coin.SetActive(true);

    const bool isLast = i == coinsAmount - 1;
    gold.SetUp(isLast ? goldInc - share * i : share, scaleInit, {this, &CollectGoldAnim::On1GoldAnimDone},
               isLast ? Callback<>(this, &CollectGoldAnim::OnAnimDone) : nullptr);
    gold.ActiveAnim(kCoinInterval * static_cast<float>(i), anchoredDestination);
  }
}

void CollectGoldAnim::StopCoinsAnim() {
  // Goes through the whole list and not just coinsAmount, so coins beyond the count of the present
  // run are put away too.
  for (const auto& gold : golds) gold->Stop();
  // Left alone, the hiding due from the last run would switch the object off in the middle of a
  // new one.
  hideDelay.Kill();
  isActive = false;
}

void CollectGoldAnim::ShiftCount(int change) {
  if (!isActive || isStarfish || !updateTxt) return;
  // The count itself may drop below zero, so that later coins add up: 30 less 50 is kept as -20
  // and shown as 0, and a coin of 40 then brings it to 20.
  startGold = CappedSum(startGold, change);
  updateTxt->SetText(StringExt::ToStringEnUs(std::max(startGold, 0)));
}

void CollectGoldAnim::SetVFXPoint(Ref<Object> point) { vfxTrigger->vfxPoint = point; }

void CollectGoldAnim::OnUpdate() {
  if (engine::Input::WasPressed(engine::Key::Space)) vfxTrigger->PlayVfxTrigger();
}

void CollectGoldAnim::On1GoldAnimDone(int amount) {
  if (updateTxt) {
    startGold = CappedSum(startGold, amount);  // a balance at the top of its range took in no more
    // Below zero only after a spending of gold that had not landed yet.
    updateTxt->SetText(StringExt::ToStringEnUs(isStarfish ? startGold : std::max(startGold, 0)));
  }
  on1GoldMoveDone();
}

void CollectGoldAnim::OnAnimDone() {
  // Listeners run while isActive is still set, so a run that they ask of this same copy is
  // ignored.
  onGoldAnimDone();
  // Gold ends on the saved balance, whatever the shares have added up to.
  if (!isStarfish && updateTxt) {
    updateTxt->SetText(StringExt::ToStringEnUs(UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD)));
  }
  isActive = false;
  hideDelay = Tween::CallAfterReal(this, kLingerSeconds, [this] { GetObject().SetActive(false); }).Protected();
}

}  // namespace game
