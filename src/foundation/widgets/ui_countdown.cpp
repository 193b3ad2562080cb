/*
 * Runs two kinds of countdown over one total of whole seconds. SetUp fixes the total and whether
 * there is a text to write, and Run starts the count. The digital kind takes off one second after
 * each wait of a routine, while the classic kind drains an image every frame and derives the total
 * from its fill.
 */
#include "foundation/widgets/ui_countdown.h"

#include "foundation/ext/date_time_ext.h"

namespace game {
namespace {

std::string Written(std::int64_t seconds, UICountdownExt::TimeFormat format) {
  using enum UICountdownExt::TimeFormat;
  if (format == mm_ss) return DateTimeExt::ToStringTime_M_S(seconds);
  if (format == hh_mm_ss) return DateTimeExt::ToStringTime_H_M_S(seconds);
  if (format == dd_hh_mm_ss) return DateTimeExt::ToStringTime_D_H_M_S(seconds);
  return std::to_string(seconds);
}

}  // namespace

void UICountdownExt::Use(ui::Text& label, TimeFormat format) {
  cdValueTxt = label;
  timeFormat = format;
  normalColorTxt = warningColorTxt = label.GetColor();
}

void UICountdownExt::SetUp(std::int64_t timeCd, bool isAdditive) {
  // Settled here for the whole run, so a text assigned later is not updated until the next SetUp.
  isUpdateValueTxt = static_cast<bool>(cdValueTxt);
  if (isUpdateValueTxt) cdValueTxt->SetColor(normalColorTxt);
  // With 10 seconds left, adding 5 makes 15; without isAdditive the total becomes 5.
  totalTime = isAdditive ? totalTime + timeCd : timeCd;
}

void UICountdownExt::SetUpAndRun(std::int64_t timeCd, bool isAdditive) {
  SetUp(timeCd, isAdditive);
  Run();
}

void UICountdownExt::UpdateValueTxt(std::int64_t seconds) {
  cdValueTxt->SetText(Written(seconds, timeFormat));
  // Nothing here goes back to the normal colour; the next SetUp does that.
  if (totalTime <= warningTime) cdValueTxt->SetColor(warningColorTxt);
}

void UIDigitalCountdown::Run() {
  UpdateValueTxt(totalTime);
  // Two routines on the same total would count it down twice as fast.
  cdCoroutine.Stop();
  if (GetObject().IsActive()) cdCoroutine = StartRoutine(Tick());
}

Routine UIDigitalCountdown::Tick() {
  while (totalTime > 0) {
    co_await Seconds(1.f);
    totalTime = std::max<std::int64_t>(totalTime - 1, 0);
    if (isUpdateValueTxt) UpdateValueTxt(totalTime);
    if (totalTime == 0) onCountdownDone();
  }
}

void UIClassicCountdown::SetUp(std::int64_t timeCd, bool isAdditive) {
  // Halts a run in progress. Run then refills the image and takes the whole total, with anything
  // added, as the new length.
  isRun = false;
  UICountdownExt::SetUp(timeCd, isAdditive);
  ShowText(!hideValuetxtWhenDone);
}

void UIClassicCountdown::Run() {
  // An empty run ends here, without an onCountdownDone.
  if (totalTime <= 0) return;
  isRun = true;
  cd = static_cast<float>(totalTime);
  maskCdImg->GetObject().SetActive(true);
  maskCdImg->SetFillAmount(1.f);
  if (btn) btn->SetInteractable(false);
  ShowText(true);
}

void UIClassicCountdown::OnUpdate() {
  if (!isRun) return;
  if (totalTime > 0) {
    maskCdImg->SetFillAmount(maskCdImg->FillAmount() - Time::Delta() / cd);
    // Rounded up, so zero is reached only with an empty image: with cd at 10, a frame of 0.5
    // seconds leaves a fill of 0.95, and 9.5 still shows as 10.
    totalTime = static_cast<std::int64_t>(std::ceil(maskCdImg->FillAmount() * cd));
    if (isUpdateValueTxt) UpdateValueTxt(totalTime);
  }
  if (totalTime <= 0) Complete();
}

void UIClassicCountdown::Complete() {
  isRun = false;  // before the event, whose listener may start the next run
  if (btn) btn->SetInteractable(true);
  ShowText(!hideValuetxtWhenDone);
  maskCdImg->GetObject().SetActive(false);
  cd = 0.f;
  onCountdownDone();
}

void UIClassicCountdown::ShowText(bool isShown) {
  if (isUpdateValueTxt) cdValueTxt->GetObject().SetActive(isShown);
}

}  // namespace game
