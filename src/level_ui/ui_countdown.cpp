/*
 * Runs a countdown in one of two ways: Tick takes a second at a time off totalTime and writes it
 * as text, while StartCooldown drains a mask with a tween and locks the button. Both raise
 * onCdDone when they run out. The two SetCountdownAnim overloads differ in this: the one with
 * whole seconds ticks, the one with a float drains.
 */
#include "level_ui/ui_countdown.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ext/date_time_ext.h"

namespace game {
namespace {

constexpr std::int64_t kAlertSeconds = 10;

}  // namespace

void UICountdown::SetUp(std::int64_t seconds, bool isSeconds) {
  WriteTime(seconds, isSeconds);
  // WriteTime colours 10 seconds or less as an alert; a time that is merely set up stays normal.
  if (timeTxt) timeTxt->SetColor(_normalColor);
}

void UICountdown::UpdateCountdown(std::int64_t seconds, bool isAdditive, bool isSeconds) {
  totalTime = isAdditive ? totalTime + seconds : seconds;
  WriteTime(totalTime, isSeconds);
  if (timeTxt) GetObject().SetActive(true);
}

void UICountdown::SetCountdownAnim(std::int64_t seconds, bool isAdditive, bool isSeconds, bool hideWhenDone) {
  UpdateCountdown(seconds, isAdditive, isSeconds);
  GetObject().SetActive(true);
  // Two loops at once would take two seconds off totalTime for each one that passes.
  ticking.Stop();
  ticking = StartRoutine(Tick(isSeconds, hideWhenDone));
}

Routine UICountdown::Tick(bool isSeconds, bool hideWhenDone) {
  // Reads totalTime afresh, so a listener that adds time at zero keeps the loop going. From 3,
  // onCdDone comes after 3 seconds and the hiding, if asked for, after 4; from 0 it is not raised.
  while (IsRemindCd()) {
    co_await Seconds(1);
    totalTime = std::max<std::int64_t>(totalTime - 1, 0);
    WriteTime(totalTime, isSeconds);
    if (!IsRemindCd()) onCdDone();
  }
  co_await Seconds(1);
  if (hideWhenDone) GetObject().SetActive(false);
}

void UICountdown::WriteTime(std::int64_t seconds, bool isSeconds) {
  if (!timeTxt) return;
  timeTxt->SetText(isSeconds ? fmt::format("{0}s", seconds) : DateTimeExt::ToStringTime_M_S(seconds));
  timeTxt->SetColor(seconds <= kAlertSeconds ? _alertColor : _normalColor);
}

void UICountdown::SetDeactive(float seconds) { StartCooldown(seconds, /*hideWhenDone=*/false); }

void UICountdown::SetCountdownAnim(float seconds) { StartCooldown(seconds, /*hideWhenDone=*/true); }

void UICountdown::StartCooldown(float seconds, bool hideWhenDone) {
  if (isCd || seconds <= 0.f) return;
  SetCoolingDown(true);
  tween.Kill();
  tween = Tween::Value(this, 1.f, 0.f, seconds, [this](float share) {
    if (maskCDImg) maskCDImg->SetFillAmount(share);
  });
  tween.Ease(Ease::Linear).OnComplete(this, [this, hideWhenDone] {
    // Comes before onCdDone, so that a listener can start the next cooldown; with isCd still set
    // it would be ignored.
    SetCoolingDown(false);
    if (hideWhenDone) GetObject().SetActive(false);
    onCdDone();
  });
}

void UICountdown::SetCoolingDown(bool value) {
  isCd = value;
  if (btnActive) btnActive->SetInteractable(!value);
  if (!maskCDImg) return;
  maskCDImg->GetObject().SetActive(value);
  maskCDImg->SetFillAmount(1.f);
}

void UICountdown::ForceHide() {
  Stop();
  GetObject().SetActive(false);
}

void UICountdown::ForceStopCd() {
  Stop();
  SetCoolingDown(false);
}

void UICountdown::Stop() {
  tween.Kill();
  ticking.Stop();
}

}  // namespace game
